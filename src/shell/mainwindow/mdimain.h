// The main window: the one multiple-document frame of the program, with the menu tree, the status
// bar of date, time, open company and financial year, and the inner area where every form opens.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <functional>

class QAction;
class QLabel;
class QMdiArea;
class ReportControl;
struct MenuEntry;

class mdimain : public QMainWindow
{
    Q_OBJECT
public:
    // The one main window; loaded on first use.
    static mdimain& Get();
    static bool IsLoaded();
    // Destroys the window and every child form in it (end of the program, tests).
    static void Unload();

    QMdiArea* MdiArea() const { return mdiArea_; }
    // The report control of the graph reports.
    ReportControl& CrystalReport1() const { return *report_; }

    // A menu item by its control name (mnuCashReceipts, mnuLoomsEntries(150)); top menus and
    // submenus are their menu actions. nullptr for an unknown name.
    QAction* Menu(const QString& name) const;
    // True when the item can be chosen from the menu: it and all its parents visible and enabled.
    bool IsChoosable(const QString& name) const;
    // Chooses the item as a click or its shortcut would: nothing when it cannot be chosen.
    void ChooseMenu(const QString& name);

    // Status-bar panels 1 to 5.
    QString PanelText(int panel) const;
    void SetPanelText(int panel, const QString& text);

    // Inner area in twips: the room child forms live in, without menu bar and status bar.
    int ScaleWidth() const;
    int ScaleHeight() const;

    // Companys > "&Change Companys" and "E&xit".
    void mnuSelectCompany_Click();
    void mnuExit_Click();

    // The on-account view of a cash or bank book ("CashReceipts", "CashPayments", "SlipBook",
    // "ChequeBook"): the account list, whose pick shows the book's on-account vouchers of that
    // account. No menu item is bound to it.
    void OnAccountView_Click(const QString& book);

    // What ends the program once the user has confirmed; tests replace it.
    static std::function<void()>& EndProgram();

protected:
    void closeEvent(class QCloseEvent* event) override;

private:
    mdimain();
    void MDIForm_Load();
    void BuildMenus();
    void BuildStatusBar();
    void UpdateClock();
    void MenuChosen(const MenuEntry& entry);
    // The exit steps after a question answered Yes; false when an open form refused to close.
    bool ExitConfirmed();

    QMdiArea* mdiArea_ = nullptr;
    ReportControl* report_ = nullptr;
    QHash<QString, QAction*> menus_;
    QLabel* panels_[5] = {};
    bool closing_ = false;
};
