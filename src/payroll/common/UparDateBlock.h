// The upar part of the wage reports, written once for the seven of them: the "Select Upar Date"
// frame (the balance as on a date, or only the movement between two dates), the balance fill held
// under the work table's flag until the report has run, the grand total of upar and the upar text
// of the sub-header. Each run takes its own form's mode.
#pragma once

#include <QDate>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <memory>

class Connection;
class DTPicker;
class Form;
class QGroupBox;
class QLabel;
class QLayout;
class QRadioButton;
class ReportForm;
class TempTableInUseGuard;

class UparDateBlock : public QObject
{
    Q_OBJECT
public:
    UparDateBlock(Form& form, QLayout* into,
                  const QString& caption = QStringLiteral("Select Upar Date"),
                  const QString& betweenCaption = QStringLiteral("&Only Between From && To Dates"));
    ~UparDateBlock() override;

    // Both dates today, "&AsOn Date" chosen.
    void Form_Load();

    // "AsOnDate" or "OnlyBetweenFromAndToDates", by the option chosen on this form.
    QString Mode() const;
    bool AsOn() const;

    // Style A: lead + " (From " + from + " to " + to + ")  (Upar AsOn " + as-on + ")", or
    // ")  (Upar Only Between " + from + " And " + as-on + ")" in the between mode.
    QString StyleA(const QString& lead, const QDate& from, const QDate& to) const;
    // The upar text of style B: "Upar As On " + as-on, or "Upar Only Between " + from + " And " +
    // as-on.
    QString StyleBText() const;

    // Fills the balances for the chosen dates and mode and holds the work table until Release;
    // false when the run must stop (the user has been told why).
    bool Fill(Connection& connection);
    void Release();

    // The grand total of upar: the balances of the employees whose codes `codesSql` (bound with
    // `params`) selects, each once, or 0 for none.
    double SumOfCodes(Connection& connection, const QString& codesSql,
                      const QVariantList& params) const;
    // One employee's balance by his name; 0 without a row.
    double BalanceOf(Connection& connection, const QString& name) const;

    // Formulas(2) "GrandTotUpar='1500.00'".
    static void GrandTotUpar(ReportForm& report, double total);

    QGroupBox* Frame = nullptr;
    QRadioButton* optUparAsOnDate = nullptr;
    QRadioButton* optUparOnlyBetFmAndToDt = nullptr;
    DTPicker* dtUparFrom = nullptr;
    DTPicker* dtUparAsOn = nullptr;
    QLabel* lblUparFrom = nullptr;
    QLabel* lblUparAsOn = nullptr;

private:
    void ShowMode();

    std::unique_ptr<TempTableInUseGuard> m_held;
};
