/*
 * Reads invoice lines from the database and writes them as fixed-width text. The query returns one
 * row per item, sorted by serial number, and each row becomes a map from field name to value. The
 * writer walks these rows once and takes a change of serial number as the border between bills: a
 * heading before the first item, a totals block after the last. The print object's line counter is
 * shared by all the steps and decides how many blank item lines are added and whether the totals
 * move to a new page.
 */
#include "bills/invoice/InvoiceTextPrint.h"

#include "platform/db/Connection.h"
#include "platform/db/DbValue.h"
#include "platform/db/RecordRows.h"
#include "platform/db/Recordset.h"
#include "platform/system/PlainNumber.h"
#include "platform/system/RegionalFormats.h"
#include "shell/reporting/DosTextPrint.h"

namespace {

// The box has its bars in columns 1 and 79, so a full rule between them is 79 - 2 = 77 dashes.
constexpr int kWidth = 79;
constexpr int kBoxRule = 77;
// A bill's items are followed by blank item lines down to this line of the page.
constexpr int kItemsEndAt = 30;
// A totals block begun below this line would be split: it starts a new page instead.
constexpr int kLastTotalsStart = 56;

const QStringList& Terms()
{
    static const QStringList terms = {
        QStringLiteral(" (1) NO DYEING GUARANTEE ON ANY KIND OF FABRICS."),
        QStringLiteral(
            " (2) INTEREST @ 36% PER ANNUM WILL BE CHARGED AFTER DUE DATE. WE RESERVE THE"),
        QStringLiteral("     RIGHT TO BEFORE DUE DATE AT ANY TIME."),
        QStringLiteral(
            " (3) ANY COMPLAINTS FOR THE GOODS SHOULD BE MADE WITHIN 3 DAYS, AFTER THAT NO"),
        QStringLiteral("     COMPLAINTS WILL BE ENTERETAINED."),
        QStringLiteral(" (4) WE ARE NOT RESPONSIBLE FOR ANY LOSS OR DAMAGE DURING TRANSPORTATION."),
        QStringLiteral(" (5) PAYMENTS TO BE MADE BY A/C. PAYEES CHEQUE / DRAFT ONLY."),
        QStringLiteral(" (6) SUBJECT TO KAVEL JURISDICTION ONLY."),
    };
    return terms;
}

QString Text(const QVariantMap& row, const char* field)
{
    return PlainText(row.value(QString::fromLatin1(field)));
}

// A missing, null or non-numeric field counts as 0, so a bill without a discount or an add/less
// amount gets a blank line in its place.
double Number(const QVariantMap& row, const char* field)
{
    return row.value(QString::fromLatin1(field)).toDouble();
}

// The result is 8 characters, such as 05-04-23, or empty for an invalid date, so the line keeps
// its shape either way.
QString ShortDate(const QVariantMap& row, const char* field)
{
    const QDate date = ToDate(row.value(QString::fromLatin1(field)));
    return date.isValid() ? FormatDate(date, QStringLiteral("dd-mm-yy")) : QString();
}

// Holds references to the print and the company, so both must outlive the writer; WriteInvoiceText
// keeps it for a single call.
class InvoiceWriter
{
public:
    InvoiceWriter(DosTextPrint& print, const InvoiceTextCompany& company)
        : p(print), company(company)
    {
    }

    // Rows of one bill must stand together, or the bill would be split into several invoices. With
    // serial numbers 7, 7, 8 the first row writes the heading of 7, the second its totals, and the
    // third both for 8. The heading is read from a bill's first row and the totals block from its
    // last, so the bill's own fields are expected on every row.
    void Write(const QList<QVariantMap>& rows)
    {
        double quantity = 0; // the bill's total; its pieces are not printed
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const QVariantMap& row = rows[i];
            if (i == 0 || SerialOf(row) != SerialOf(rows[i - 1])) {
                Heading(row);
                quantity = 0;
            }
            ItemLine(row);
            quantity += Number(row, "Quantity");
            // Looks one row ahead: the bill is closed only when the next row has another serial
            // number or there is none.
            if (i + 1 < rows.size() && SerialOf(rows[i + 1]) == SerialOf(row))
                continue;
            Closing(row, quantity);
        }
    }

private:
    static qlonglong SerialOf(const QVariantMap& row)
    {
        return row.value(QStringLiteral("SerialNo")).toLongLong();
    }

    // One counted line: the counter first, then the line as `build` writes it.
    template <class Build> void Line(Build build)
    {
        // Output goes through here so that it is counted: Closing places the totals by the
        // counter.
        p.LineCounter();
        build();
        p.EndLine();
    }

    void BoxLine(const QString& text)
    {
        Line([&] { p.Text(QStringLiteral("|")).Text(text).Tab(kWidth).Text(QStringLiteral("|")); });
    }

    void BoxRule(int dashes = kBoxRule) { BoxLine(QString(dashes, u'-')); }

    // The heading has a fixed height of 20 lines, which the filling up to kItemsEndAt relies on:
    // optional values are left blank, but their lines are still written.
    void Heading(const QVariantMap& row)
    {
        // The control code takes a counted line of its own, the first of the 20.
        Line([&] { p.Control(18); });
        Line([&] { p.Tab(36).Text(QStringLiteral("INVOICE")); });
        Line([&] { p.Tab(35).Text(QString(9, u'-')); });
        Line([&] {
            p.Control(15)
                .Tab(DoubleWidthColumn(kWidth, int(company.Name.size())))
                .Text(QString(19, u' ') + company.Name);
        });
        Line([&] { p.Text(QString(kWidth, u'-')); });
        for (const QString& text : {company.Add1, company.Add2, company.City}) {
            // Centring works from the length, so outer blanks would push the text off the middle.
            // An empty address line still takes its line.
            const QString trimmed = text.trimmed();
            Line([&] { p.Tab(CentredColumn(kWidth, int(trimmed.size()))).Text(trimmed); });
        }
        Line([] {});
        Line([&] { p.Text(QString(kWidth, u'-')); });

        // A challan or order date is printed only beside its number; without one the date stays
        // blank even if the row holds a date.
        const bool challan = !Text(row, "ChlNo").isEmpty();
        const bool order = !Text(row, "OrdNo").isEmpty();
        // The cuts keep the frame straight: a value of 12 characters fills columns 67 to 78, just
        // before the bar in 79, and a left part of 50 fills columns 2 to 51, just before the
        // caption in 52.
        Detail({}, "Invoice No.", Text(row, "BVno").left(12));
        Detail(QStringLiteral("Mrs,"), "Invoice Dt", ShortDate(row, "Date").left(8));
        Detail(Text(row, "Name").left(50), "Challan No.", Text(row, "ChlNo").left(12));
        Detail(Text(row, "Add1").left(50), "Challan Dt",
               challan ? ShortDate(row, "ChlDt") : QString());
        Detail(Text(row, "Add2").left(50), "Order No.", Text(row, "OrdNo").left(12));
        Detail(Text(row, "Add3").left(50), "Order Date",
               order ? ShortDate(row, "OrdDt") : QString());
        Detail({}, "Agent", Text(row, "Agent").left(12));
        BoxRule();
        Line([&] {
            p.Text(QStringLiteral("|")).Text(QStringLiteral("Description "));
            p.Tab(32).Text(QStringLiteral("| Takas"));
            p.Tab(40).Text(QStringLiteral("| Metrs"));
            p.Tab(53).Text(QStringLiteral("|    Rate"));
            p.Tab(66).Text(QStringLiteral("|     Amount"));
            p.Tab(kWidth).Text(QStringLiteral("|"));
        });
        BoxRule();
    }

    // A heading line: the party's part at the left, a caption and its value at the right.
    void Detail(const QString& left, const char* caption, const QString& value)
    {
        Line([&] {
            p.Text(QStringLiteral("|")).Text(left);
            p.Tab(52).Text(QString::fromLatin1(caption));
            p.Tab(65).Text(QStringLiteral(":"));
            p.Tab(67).Text(value);
            p.Tab(kWidth).Text(QStringLiteral("|"));
        });
    }

    void ItemLine(const QVariantMap& row)
    {
        // The bars stand in columns 32, 40, 53 and 66, as in the column titles and in
        // EmptyItemLine; a change to one needs the same change in the others. The widths follow
        // from the gaps: between the bars in 40 and 53 there is room for 12 characters.
        Line([&] {
            p.Text(QStringLiteral("|")).Text(Text(row, "Item").left(29));
            p.Tab(32).Text(QStringLiteral("|")).Amount(Number(row, "Pieces"), 6);
            p.Tab(40).Text(QStringLiteral("|")).Amount(Number(row, "Quantity"), 12);
            p.Tab(53).Text(QStringLiteral("|")).Amount(Number(row, "Rate"), 12);
            p.Tab(66).Text(QStringLiteral("|")).Amount(Number(row, "Amount"), 12);
            p.Tab(kWidth).Text(QStringLiteral("|"));
        });
    }

    void EmptyItemLine()
    {
        Line([&] {
            p.Text(QStringLiteral("|"));
            for (int column : {32, 40, 53, 66, kWidth})
                p.Tab(column).Text(QStringLiteral("|"));
        });
    }

    // A caption at the left and an amount under the amount column.
    void AmountLine(const QString& caption, double amount)
    {
        Line([&] {
            p.Text(QStringLiteral("|")).Text(caption);
            p.Tab(67).Amount(amount, 12);
            p.Tab(kWidth).Text(QStringLiteral("|"));
        });
    }

    // Writes the part of the bill below its items; `row` is the bill's last row and `quantity` the
    // sum over all its rows.
    void Closing(const QVariantMap& row, double quantity)
    {
        // On a page begun by the heading, 3 items bring the counter to 23 and 7 blank lines
        // follow. With 10 items or more the loop adds none.
        while (p.LineNo() < kItemsEndAt)
            EmptyItemLine();
        // Discount and add/less each take one line whether they are printed or not, so the block
        // keeps its height. A negative amount is printed too, as only 0 counts as none.
        if (Number(row, "DisAmt") != 0)
            AmountLine(QStringLiteral("Discount : "), Number(row, "DisAmt"));
        else
            EmptyItemLine();
        if (Number(row, "AddLess") != 0)
            AmountLine(Text(row, "AddLessNarration").left(29) + QStringLiteral(" :"),
                       Number(row, "AddLess"));
        else
            EmptyItemLine();
        // Moves the counter alone and writes nothing: with the 59 lines of a page used up, the
        // next counted line belongs to a new page.
        if (p.LineNo() > kLastTotalsStart)
            p.SetLineNo(59);
        BoxRule();
        Line([&] {
            p.Text(QStringLiteral("|")).Text(QStringLiteral("Totals : "));
            p.Tab(40).Amount(quantity, 12);
            p.Tab(67).Amount(Number(row, "InvoiceAmt"), 12);
            p.Tab(kWidth).Text(QStringLiteral("|"));
        });
        BoxRule();
        // The words begin with "Rupees" themselves.
        BoxLine(Text(row, "AmountInWords"));
        // The due date's line is written even without a valid date, with the caption alone.
        const QDate due = ToDate(row.value(QStringLiteral("DueDate")));
        BoxLine(QStringLiteral("Due Date : ") + (due.isValid() ? FormatDate(due) : QString()));
        if (!company.CSTNo.isEmpty())
            BoxLine(QStringLiteral("TIN No. : ") + company.TINNo + QStringLiteral("  Dated : ") +
                    (company.TINDated.isValid() ? FormatDate(company.TINDated) : QString()));
        BoxRule();
        BoxLine(QStringLiteral("Terms & Conditions :"));
        BoxRule(20);
        for (const QString& term : Terms())
            BoxLine(term);
        BoxRule();
        BoxLine({});
        const QString signedFor = QStringLiteral("For ") + company.Name;
        Line([&] {
            p.Text(QStringLiteral("|"));
            // Sets the text flush right, ending in column 77: "For ABC" has 7 characters and
            // starts in column 71. The 20 characters of "Authorised Signatory" from column 58 end
            // there too.
            p.Tab(78 - int(signedFor.size())).Text(signedFor);
            p.Tab(kWidth).Text(QStringLiteral("|"));
        });
        BoxLine({});
        BoxLine({});
        Line([&] {
            p.Text(QStringLiteral("|"));
            p.Tab(58).Text(QStringLiteral("Authorised Signatory"));
            p.Tab(kWidth).Text(QStringLiteral("|"));
        });
        BoxRule();
    }

    DosTextPrint& p;
    const InvoiceTextCompany& company;
};

} // namespace

QList<QVariantMap> InvoiceTextRows(Connection& connection, qlonglong from, qlonglong to)
{
    // Sale bills only: serial numbers run per bill type.
    Recordset rs;
    // The sort order is what InvoiceWriter relies on to tell the bills apart. The bounds are bound
    // as parameters, both inclusive.
    rs.Open(QStringLiteral("SELECT * FROM qry_Invoice WHERE SerialNo >= ? AND SerialNo <= ? AND "
                           "Type = 'SAL' ORDER BY SerialNo, RowNo"),
            connection, {from, to});
    const RecordRows read = ReadRecordRows(rs);
    QList<QVariantMap> rows;
    rows.reserve(read.records.size());
    for (const QVariantList& record : read.records) {
        QVariantMap row;
        // Keyed by field name, so the writer does not depend on the column order of the query. A
        // value lacking in a record is stored as an invalid QVariant.
        for (qsizetype i = 0; i < read.fieldNames.size(); ++i)
            row.insert(read.fieldNames[i], record.value(i));
        rows.append(row);
    }
    return rows;
}

void WriteInvoiceText(DosTextPrint& print, const QList<QVariantMap>& rows,
                      const InvoiceTextCompany& company)
{
    InvoiceWriter(print, company).Write(rows);
}
