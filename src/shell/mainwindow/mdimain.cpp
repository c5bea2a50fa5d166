#include "shell/mainwindow/mdimain.h"

#include "platform/db/Connection.h"
#include "platform/report/ReportControl.h"
#include "platform/ui/FormHost.h"
#include "platform/ui/MenuBarKeys.h"
#include "platform/ui/MsgBox.h"
#include "shell/company/modStartUp.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Selectors.h"
#include "shell/helpers/modmaster_func.h"
#include "shell/lookup/frmHelp.h"
#include "shell/mainwindow/MenuCatalogue.h"
#include "shell/mainwindow/MenuGating.h"
#include "shell/mainwindow/MenuLeaves.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QTimer>

namespace {
QPointer<mdimain> instance;
}

mdimain& mdimain::Get()
{
    if (!instance)
        instance = new mdimain;
    return *instance;
}

bool mdimain::IsLoaded()
{
    return !instance.isNull();
}

void mdimain::Unload()
{
    delete instance.data();
}

mdimain::mdimain()
{
    setObjectName(QStringLiteral("mdimain"));
    setWindowTitle(QStringLiteral("Ruvo"));
    mdiArea_ = new QMdiArea(this);
    mdiArea_->setObjectName(QStringLiteral("MDIClient"));
    mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A child window that closes hands the activation to the one right under it, as the stack
    // shows them; in the order of creation the shortcut pad, made first, came up over the
    // windows opened after it.
    mdiArea_->setActivationOrder(QMdiArea::StackingOrder);
    setCentralWidget(mdiArea_);
    FormHost::SetMdiArea(mdiArea_);
    report_ = new ReportControl(this);
    BuildMenus();
    MenuBarTakesTheKeys(*menuBar());
    BuildStatusBar();
    resize(1024, 700);
    MDIForm_Load();
}

void mdimain::MDIForm_Load()
{
    mdiArea_->setBackground(QColor(129, 128, 128)); // &H808081
}

void mdimain::BuildMenus()
{
    QHash<QString, QMenu*> menusByName;
    for (const MenuEntry& e : MenuCatalogue()) {
        QMenu* parent = menusByName.value(e.parent);
        QAction* action = nullptr;
        switch (e.kind) {
        case MenuKind::TopMenu:
        case MenuKind::Submenu: {
            QMenu* menu = parent ? parent->addMenu(e.caption) : menuBar()->addMenu(e.caption);
            menu->setObjectName(e.name);
            menusByName.insert(e.name, menu);
            action = menu->menuAction();
            break;
        }
        case MenuKind::Separator:
            action = parent->addSeparator();
            break;
        case MenuKind::Leaf:
            action = parent ? parent->addAction(e.caption) : menuBar()->addAction(e.caption);
            if (!e.shortcut.isEmpty()) {
                action->setShortcut(QKeySequence(e.shortcut));
                action->setShortcutContext(Qt::ApplicationShortcut);
                addAction(action); // shortcuts work while the menu itself is closed
            }
            connect(action, &QAction::triggered, this, [this, &e] {
                if (IsChoosable(e.name))
                    MenuChosen(e);
            });
            break;
        }
        action->setObjectName(e.name);
        action->setVisible(e.designVisible);
        menus_.insert(e.name, action);
    }
}

void mdimain::BuildStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(true);
    const int minimumWidths[5] = {60, 90, 90, 0, 240};
    for (int i = 0; i < 5; ++i) {
        auto* label = new QLabel(bar);
        label->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setMinimumWidth(minimumWidths[i]);
        label->setContentsMargins(4, 0, 4, 0);
        if (i == 1 || i == 2)
            label->setAlignment(Qt::AlignCenter);
        bar->addPermanentWidget(label, i == 3 ? 1 : 0); // the company name takes the room
        panels_[i] = label;
    }
    auto* clock = new QTimer(this);
    connect(clock, &QTimer::timeout, this, &mdimain::UpdateClock);
    clock->start(1000);
    UpdateClock();
}

void mdimain::UpdateClock()
{
    const QDateTime now = QDateTime::currentDateTime();
    panels_[1]->setText(ShortDateText(now.date()));
    panels_[2]->setText(TimeText(now.time()));
}

QAction* mdimain::Menu(const QString& name) const
{
    return menus_.value(name);
}

bool mdimain::IsChoosable(const QString& name) const
{
    for (const MenuEntry* e = FindMenuEntry(name); e; e = FindMenuEntry(e->parent)) {
        const QAction* a = Menu(e->name);
        if (!a || !a->isVisible() || !a->isEnabled())
            return false;
        if (e->parent.isEmpty())
            break;
    }
    return true;
}

void mdimain::ChooseMenu(const QString& name)
{
    if (QAction* a = Menu(name))
        a->trigger();
}

QString mdimain::PanelText(int panel) const
{
    return panel >= 1 && panel <= 5 ? panels_[panel - 1]->text() : QString();
}

void mdimain::SetPanelText(int panel, const QString& text)
{
    if (panel >= 1 && panel <= 5)
        panels_[panel - 1]->setText(text);
}

int mdimain::ScaleWidth() const
{
    return mdiArea_->viewport()->width() * 15;
}

int mdimain::ScaleHeight() const
{
    return mdiArea_->viewport()->height() * 15;
}

void mdimain::MenuChosen(const MenuEntry& entry)
{
    switch (entry.leaf.command) {
    case LeafCommand::ChangeCompanys:
        mnuSelectCompany_Click();
        break;
    case LeafCommand::Exit:
        mnuExit_Click();
        break;
    default:
        RunLeaf(entry.leaf);
        break;
    }
}

std::function<void()>& mdimain::EndProgram()
{
    static std::function<void()> end = [] { QCoreApplication::exit(0); };
    return end;
}

bool mdimain::ExitConfirmed()
{
    // Every open form is asked first; one that refuses keeps everything open.
    if (!UnloadAllFormsButFirst())
        return false;
    MsgBox(QStringLiteral("Please Take Backup Daily..."), vbInformation,
           QStringLiteral("Ruvo Rarevivuz.."));
    CompanyListConnection.reset();
    CompanyConnection.reset();
    closing_ = true;
    hide();
    EndProgram()();
    return true;
}

void mdimain::closeEvent(QCloseEvent* event) // MDIForm_QueryUnload
{
    if (closing_) {
        event->accept();
        return;
    }
    event->ignore();
    if (MsgBox(QStringLiteral("Are you sure......??"), vbYesNo + vbQuestion + vbDefaultButton2,
               QStringLiteral("Exit Ruvo....")) != vbYes)
        return;
    ExitConfirmed();
}

void mdimain::mnuExit_Click()
{
    if (MsgBox(QStringLiteral("Are you sure.....??"), vbYesNo + vbQuestion + vbDefaultButton2,
               QStringLiteral("Exit Ruvo....")) != vbYes)
        return;
    ExitConfirmed();
}

void mdimain::mnuSelectCompany_Click()
{
    if (MsgBox(QStringLiteral("Current Company Will Close..."),
               vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("Select Company")) != vbYes)
        return;
    // A form that refuses to close (its unsaved-work question answered No) stops the change:
    // nothing closes and the company stays open.
    if (!UnloadAllFormsButFirst())
        return;
    if (CompanyConnection)
        CompanyConnection->Close();
    // The status bar names the open company and its year: while the list waits, none is open.
    SetPanelText(4, QString());
    SetPanelText(5, QString());
    try {
        StartUp();
    } catch (...) {
        // The company list could not be read (another PC is writing it). The closed company
        // leaves no name and no menu behind; Change Companys stays, to ask for the list again.
        CompanyConnection.reset();
        DisableMainMenus();
        HideTypeMenus();
        if (QAction* company = Menu("mnucompany"))
            company->setEnabled(true);
        throw; // shown by the handler as the list's in-use message
    }
}

void mdimain::OnAccountView_Click(const QString& book)
{
    CashBankBook = book;
    HelpListKey = QStringLiteral("CashEntry");
    OnAccountView = QStringLiteral("YES");
    frmHelp::Get().Show();
}
