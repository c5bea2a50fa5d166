/*
 * Plays a second PC that saves a sale bill during a report's fill, and brings what it saw back to
 * the test. OtherPcProgram runs this same executable with one test selected, and the two talk over
 * standard input and output: a ready line, "go", then one result line. Call Told after Go, which
 * collects the text and exit status it judges.
 */
#include "support/OtherPcProgram.h"

#include "platform/db/Connection.h"
#include "platform/system/AppSettings.h"
#include "shell/data/ConnectStrings.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTextStream>

namespace {
const QString kReady = QStringLiteral("OTHERPC ready");
}

// Amount is written out, not worked out: 10 at 25 is 250, so change the three together.
SaleBill OtherPcBill(const QDate& date, const QString& billNo, qlonglong party)
{
    SaleBill bill;
    bill.Date = date;
    bill.BVno = billNo;
    bill.AccCode = party;
    bill.BookCode = 2;
    SaleLine line;
    line.ItemCode = 1;
    line.Quantity = 10;
    line.Rate = 25;
    line.Amount = 250;
    bill.Lines = {line};
    return bill;
}

OtherPcSaw SeeTheFillAndSave(Connection& otherPc, const QString& flagColumn,
                             const QString& workTable, SaleBill bill)
{
    OtherPcSaw saw;
    saw.flag = otherPc.Scalar(QStringLiteral("select %1 from tbl_TempTablesInUse").arg(flagColumn))
                   .toString();
    saw.rows =
        otherPc.Scalar(QStringLiteral("select count(*) from %1").arg(workTable)).toLongLong();
    // Saved last, so that the flag and rows are those from before the save.
    saw.saved = SaveSaleBill(otherPc, bill, saw.message);
    return saw;
}

void ActAsOtherPc(const QString& file, const QString& flagColumn, const QString& workTable,
                  SaleBill bill)
{
    Connection otherPc;
    otherPc.Open(JetConnectString(file, AppSettings::DbPassword()));
    QTextStream out(stdout);
    // Qt::endl flushes; a ready line left in the buffer would keep both programs waiting.
    out << kReady << Qt::endl;
    QTextStream in(stdin);
    // A failed assertion returns here, so no result line is written and Told fails.
    ASSERT_EQ(in.readLine(), QStringLiteral("go"));
    const OtherPcSaw saw = SeeTheFillAndSave(otherPc, flagColumn, workTable, std::move(bill));
    out << "OTHERPC flag=" << saw.flag << " rows=" << saw.rows << " saved=" << (saw.saved ? 1 : 0)
        << " message=" << saw.message << Qt::endl;
}

OtherPcProgram::OtherPcProgram(const char* fileVariable, const QString& dataFile,
                               const QString& testName)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(fileVariable), dataFile);
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(QCoreApplication::applicationFilePath(),
                  {QStringLiteral("--gtest_filter=") + testName});
    // The ready line may come in pieces. The loop also ends after 60 seconds without output or
    // when the program exits, so check Ready() before Go().
    while (!Ready() && process.waitForReadyRead(60000))
        said += QString::fromLocal8Bit(process.readAll());
}

bool OtherPcProgram::Ready() const
{
    return said.contains(kReady);
}

void OtherPcProgram::Go()
{
    process.write("go\n");
    process.closeWriteChannel();
    process.waitForFinished(60000);
    said += QString::fromLocal8Bit(process.readAll());
}

::testing::AssertionResult OtherPcProgram::Told(OtherPcSaw& saw) const
{
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return ::testing::AssertionFailure()
               << "it ended with " << process.exitCode() << ": " << said.toStdString();
    // Must match the line ActAsOtherPc writes: "flag= rows=3 saved=1 message=" gives an empty
    // flag, 3 rows, saved true and an empty message.
    static const QRegularExpression told(
        QStringLiteral("OTHERPC flag=(\\w*) rows=(\\d+) saved=(\\d) message=(.*)"));
    const QRegularExpressionMatch m = told.match(said);
    if (!m.hasMatch())
        return ::testing::AssertionFailure() << "it told nothing: " << said.toStdString();
    saw.flag = m.captured(1);
    saw.rows = m.captured(2).toLongLong();
    saw.saved = m.captured(3) == QStringLiteral("1");
    saw.message = m.captured(4);
    return ::testing::AssertionSuccess();
}
