// A small register on the report-form protocol, over a work table filled from a test ledger under
// the flag TempLedgerInUse, and a small entry form the register's on-screen list edits.
#pragma once

#include "platform/ui/Form.h"
#include "shell/reporting/ReportForm.h"

class Connection;
class DTPicker;

class frmRegisterTestForm : public FormOf<frmRegisterTestForm>, private ReportFormRules
{
    Q_OBJECT
public:
    frmRegisterTestForm();

    // The test ledger, its work table and the report file 901.rpt over it.
    static void Prepare(Connection& connection, const QString& programFolder);

    ReportForm* Report;
    DTPicker* dtFrom;
    DTPicker* dtTo;
    bool FailFill = false;  // the fill throws after writing its first row
    bool TextPrint = false; // the character-printer print is chosen
    int RunsDone = 0;       // runs that printed, as the form was told after each

protected:
    void Form_Load() override { Report->Form_Load(); }

private:
    bool FillWorkTable(Connection& connection) override;
    void SetFormulas(ReportForm& report) override;
    QString ReportFile() override { return QStringLiteral("\\RPTFILES\\901.rpt"); }
    bool TextPrintChosen() override { return TextPrint; }
    bool WriteTextPrint(DosTextPrint& print) override;
    void RunDone() override { ++RunsDone; }
};

class frmOnLineTestEntry : public FormOf<frmOnLineTestEntry>
{
    Q_OBJECT
public:
    frmOnLineTestEntry();
    void FindRecordFromOnLine(const QString& serial) { Found << serial; }

    QStringList Found;
    static inline bool UnloadWhileLoading = false;

protected:
    void Form_Load() override
    {
        if (UnloadWhileLoading)
            Unload();
    }
};
