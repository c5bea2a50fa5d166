// Every report file shipped, in each of its layouts (as it prints by default, and with every
// switch the forms set on it the other way), laid out over two records of its source in a new
// company: every field that holds a master's name (a party, a book, an agent, a tax account, an
// item or quality, a firm, a loom, a worker, a grade, a shade, a group, ...) holds a name as long
// as a master takes, of real words of up to twelve letters, the two records' names differing in
// their last word only ("... UNIT 100", "... UNIT 101"); an address's first line is as long, its
// further lines as a party writes them, and a phone holds a line and a mobile. The other fields
// hold the widest figures of WidestValues.h, and the texts and numbers kept as text that tell
// records apart (a group's key, a bill's number) differ too. Wherever a name, an address or a
// phone prints it shows whole, at the preview's 100 % and in the PDF: wrapped onto more lines in
// its column where it must, between its words, each word whole on one line (a name broken inside
// a word reads as two); no other text stands on it, and where one record's name prints the
// other's does too: no two records print alike. The page lines' formulas hold the longest
// headings the forms write.
#include "ReportFileWalk.h"
#include "WidestValues.h"

#include "platform/report/ReportFormulas.h"
#include "platform/report/ReportRenderer.h"
#include "shell/helpers/NameBox.h"
#include "support/PrintedPage.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>
#include <map>

namespace {

constexpr int kRecords = 2;

// The names of one master's records: a stem, a blank and a number of three digits, kNameLength
// letters in all. Every field (or formula) of a report that names the master has names of its
// own, the records' names of a field differing in their last word only ("... UNIT 100", "... UNIT
// 101"), and so do the fields of one master ("... UNIT 102" is another field's).
struct NamesOfAMaster
{
    const char* pattern; // the fields that hold them
    const char* stem;
};

// The masters by the names of the fields that hold their names; the first that fits. Real names
// run to words of ten and twelve letters (a worker's own and father's names, a town), and each of
// these holds some.
const NamesOfAMaster kMasters[] = {
    {"Add1$|^Address", "SHOP 12 SURAT TEXTILE MARKET ICHALKARANJI ROAD"},
    {"Add2$", "RING ROAD NEAR SAHARA DARWAJA SURAT"},
    {"Add3$", "GUJARAT STATE INDIA"},
    {"^Grade", "FIRST QUALITY FRESH FOLDING SECOND GRADE CLOTH"},
    {"^(Item|Grey|Yarn|Quality|Shade|Design)|(Item|Grey|Yarn|Shade|Grade)Name|"
     "^ItemNameField",
     "DHARMAVARAM SILK SAREE ICHALKARANJI COTTON 60S"},
    {"Worker|Warper|Drawer|Employee|Master|Heading|Mendor|Folder",
     "RAMESHBHAI SHANKARRAO PAWAR ICHALKARANJI NORTH"},
    {"TwistingMc", "TWO FOR ONE TWISTER MACHINE NUMBER FOUR SHED B"},
    {"Loom|McName", "ICHALKARANJI SHUTTLELESS RAPIER LOOM SHED FOUR"},
    {"", "SHREE DHARMAVARAM SILK MILLS ICHALKARANJI UNIT"},
};

// The fields that hold a master's name: texts named …Name (but a month's, a folder's, a report
// section's or a group category's, which are no master's), the names of a worker card's looms and
// qualities and of a patia's workers, and the few named otherwise (the item of a bill line, an
// agent, a grade, an account of the journal).
bool HoldsAName(const QString& field, const ReportDefinition& def)
{
    static const QRegularExpression name(
        QStringLiteral("Name$|Name\\d+$|NameField\\d+$|^(Item|Agent|Grade|Account|CreditAcc|"
                       "Broker|Quality|Shade|Design)$"));
    static const QRegularExpression notAName(
        QStringLiteral("^(MonthName|VekFolderName|SectionName|CompanyName|Category ?Name)$"));
    return name.match(field).hasMatch() && !notAName.match(field).hasMatch() &&
           HoldsAText(field, def);
}

// The lines of a master's address (a party's, a delivery party's), each as long as a master takes.
bool HoldsAnAddress(const QString& field, const ReportDefinition& def)
{
    static const QRegularExpression address(QStringLiteral("^(\\w*Add[123]|Address\\w*)$"));
    return address.match(field).hasMatch() && HoldsAText(field, def);
}

// A master's phones: a line and a mobile, as a party gives them.
QString PhonesOf(int record)
{
    return QStringLiteral("0261-2345678, 98250 %1").arg(12345 + record);
}

// The formulas that carry a master's name: the employee of a wage report.
const char* const kNameFormulas[] = {"MasterName"};

// The names one run of a report gives its fields and formulas, by field (a formula as "@Name").
class NameBook
{
public:
    QString NameOf(const QString& field, int record)
    {
        QStringList& names = m_names[field];
        if (names.isEmpty()) {
            const int ordinal = int(m_names.size()) - 1;
            for (int r = 0; r < kRecords; ++r)
                names << Stem(field) + u' ' + QString::number(100 + ordinal * kRecords + r);
        }
        return names[record];
    }
    // A text of the field given as it is (a phone), told apart as a name is.
    QString Text(const QString& field, int record, const QString& text)
    {
        QStringList& texts = m_names[field];
        while (texts.size() <= record)
            texts << QString();
        texts[record] = text;
        return text;
    }
    // A formula holds one name for the whole run.
    QString FormulaName(const QString& formula)
    {
        const QString key = u'@' + formula;
        const QString name = NameOf(key, 0);
        m_names[key] = {name};
        return name;
    }
    const QHash<QString, QStringList>& Names() const { return m_names; }

private:
    static QString Stem(const QString& field)
    {
        for (const NamesOfAMaster& master : kMasters)
            if (!*master.pattern ||
                QRegularExpression(QString::fromLatin1(master.pattern)).match(field).hasMatch())
                return QString::fromLatin1(master.stem);
        return QString();
    }

    QHash<QString, QStringList> m_names;
};

// Other texts than names tell the records apart as well (a group's key), and so do numbers kept
// as text (a bill's, a challan's, a code): one bill's party is not another's.
QVariant NamesWalkValue(const QString& field, const ReportDefinition& def, int record,
                        NameBook& book)
{
    if (HoldsAName(field, def) || HoldsAnAddress(field, def))
        return book.NameOf(field, record);
    if (field == QLatin1String("Phone"))
        return book.Text(field, record, PhonesOf(record));
    if (HoldsAText(field, def))
        return QStringLiteral("TEXT %1").arg(record + 1);
    const QVariant figure = WidestFigure(field, def);
    bool number = false;
    const qlonglong kept = figure.typeId() == QMetaType::QString
                               ? figure.toString().toLongLong(&number)
                               : 0; // a date ("2026-05-28") is none
    return number ? QVariant(QString::number(kept - record)) : figure;
}

QString Squeezed(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    return text;
}

// A cell of a page as the painter shows it at a scale: its text, what is shown of it (the lines
// of a wrapped cell one after another, each as shown), and where its lines stand.
struct ShownCell
{
    QString text;
    QString shown;
    int column = -1;
    ReportLineKind kind = ReportLineKind::Detail;
    std::vector<QRectF> boxes;
};

std::vector<ShownCell> ShownCells(const LaidOutReport& report, const LaidOutPage& page,
                                  double pixelsPerMm)
{
    std::map<std::pair<int, int>, ShownCell> cells;
    for (const DrawnText& part : TextsDrawn(report, page, pixelsPerMm)) {
        ShownCell& cell = cells[{part.line, part.cell}];
        cell.text += (cell.boxes.empty() ? QString() : QStringLiteral("\n")) + part.text;
        cell.shown += (cell.boxes.empty() ? QString() : QStringLiteral("\n")) + part.shown;
        cell.column = part.column;
        cell.kind = page.lines[std::size_t(part.line)].kind;
        cell.boxes.push_back(part.box);
    }
    std::vector<ShownCell> shown;
    for (auto& [place, cell] : cells)
        shown.push_back(std::move(cell));
    return shown;
}

// True when two cells' letters stand on each other.
bool Overprinted(const ShownCell& a, const ShownCell& b)
{
    constexpr double kSlack = 0.2; // mm
    for (const QRectF& x : a.boxes)
        for (const QRectF& y : b.boxes) {
            const QRectF both = x.intersected(y);
            if (both.width() > kSlack && both.height() > kSlack)
                return true;
        }
    return false;
}

QString Where(const ShownCell& cell, const ReportDefinition& def)
{
    if (cell.column < 0 || cell.column >= int(def.columns.size()))
        return QString();
    const ReportColumn& column = def.columns[std::size_t(cell.column)];
    return QStringLiteral(" (column %1)").arg(column.field.isEmpty() ? column.name : column.field);
}

// The first word of `name` that the cell does not show whole on one of its lines (broken onto
// the next line inside itself), or "" when every word stands whole.
QString WordBroken(const QString& name, const ShownCell& cell)
{
    const QStringList texts = cell.text.split(u'\n');
    const QStringList shown = cell.shown.split(u'\n');
    for (const QString& word : name.split(u' ', Qt::SkipEmptyParts)) {
        const QRegularExpression whole(
            QStringLiteral("(^|[^A-Z0-9])%1($|[^A-Z0-9])").arg(QRegularExpression::escape(word)));
        bool found = false;
        for (qsizetype l = 0; l < texts.size() && l < shown.size() && !found; ++l)
            found = whole.match(texts[l]).hasMatch() && whole.match(shown[l]).hasMatch();
        if (!found)
            return word;
    }
    return QString();
}

// The names cut or overprinted on the report's pages, and those of a record that print nowhere
// while the other record's name of the same field prints (the page header and footer, which show
// the page's first and last record, aside).
QStringList NamesNotTold(const LaidOutReport& report, const ReportDefinition& def,
                         const QHash<QString, QStringList>& namesOf)
{
    QStringList names;
    for (const QStringList& of : namesOf)
        names << of;
    QStringList faults;
    QSet<QString> printed; // the names (squeezed) printed somewhere
    for (std::size_t p = 0; p < report.pages.size(); ++p)
        for (const DrawnScale& scale : kDrawnScales) {
            const std::vector<ShownCell> cells =
                ShownCells(report, report.pages[p], scale.pixelsPerMm);
            const QString page =
                QStringLiteral("page %1 (%2)").arg(p + 1).arg(QString::fromLatin1(scale.where));
            for (std::size_t i = 0; i < cells.size(); ++i) {
                const ShownCell& cell = cells[i];
                const QString text = Squeezed(cell.text);
                bool holdsAName = false;
                for (const QString& name : names) {
                    const QString squeezed = Squeezed(name);
                    if (!text.contains(squeezed))
                        continue;
                    holdsAName = true;
                    if (cell.kind != ReportLineKind::PageHeader &&
                        cell.kind != ReportLineKind::PageFooter)
                        printed.insert(squeezed);
                    if (!Squeezed(cell.shown).contains(squeezed))
                        faults << QStringLiteral("%1: \"%2\" shown \"%3\"%4")
                                      .arg(page, cell.text, cell.shown, Where(cell, def));
                    else if (const QString broken = WordBroken(name, cell); !broken.isEmpty())
                        faults << QStringLiteral("%1: \"%2\" broken inside \"%3\"%4")
                                      .arg(page, cell.shown, broken, Where(cell, def));
                }
                if (!holdsAName)
                    continue;
                for (std::size_t j = 0; j < cells.size(); ++j)
                    if (j != i && Overprinted(cell, cells[j]))
                        faults << QStringLiteral("%1: \"%2\"%3 under \"%4\"%5")
                                      .arg(page, cell.text, Where(cell, def), cells[j].text,
                                           Where(cells[j], def));
            }
        }
    for (auto it = namesOf.begin(); it != namesOf.end(); ++it) {
        QStringList shown, missing;
        for (const QString& name : it.value())
            (printed.contains(Squeezed(name)) ? shown : missing) << name;
        if (!shown.isEmpty() && !missing.isEmpty())
            faults << QStringLiteral("%1: \"%2\" prints, \"%3\" does not")
                          .arg(it.key(), shown.join(QStringLiteral("\", \"")),
                               missing.join(QStringLiteral("\", \"")));
    }
    faults.removeDuplicates();
    return faults;
}

class ReportFileNames : public ReportFileWalk
{
};

TEST_F(ReportFileNames, EveryReportFileTellsEachRecordsNameFromTheNext)
{
    for (const NamesOfAMaster& master : kMasters)
        if (!QString::fromLatin1(master.pattern).startsWith(QLatin1String("Add2")) &&
            !QString::fromLatin1(master.pattern).startsWith(QLatin1String("Add3")))
            ASSERT_EQ(QString::fromLatin1(master.stem).size() + 4, kNameLength) << master.stem;
    ASSERT_FALSE(ShippedFiles().isEmpty());
    const QStringList failing = FilesFaultedInALayout(
        [this](const QString& path, const ReportDefinition& def, const FormulaSetter& formulas) {
            NameBook book;
            const LaidOutReport report = LayOutRecords(
                path, kRecords,
                [&book](const QString& field, const ReportDefinition& d, int record) {
                    return NamesWalkValue(field, d, record, book);
                },
                [&formulas, &book](const ReportDefinition& d, ReportFormulaValues& values) {
                    formulas(d, values);
                    // The page lines' texts (a company's name, the longest second heading)
                    // are told whole as the names are.
                    const QHash<QString, QString> headings = HeadingFormulas(d, values);
                    for (auto it = headings.begin(); it != headings.end(); ++it)
                        book.Text(u'@' + it.key(), 0, it.value());
                    for (const char* formula : kNameFormulas) {
                        const QString name = QString::fromLatin1(formula);
                        if (!d.Formula(name))
                            continue;
                        values.Apply(name + QStringLiteral("='") + book.FormulaName(name) +
                                     QStringLiteral("'"));
                    }
                },
                kWidestDay);
            return NamesNotTold(report, def, book.Names());
        });
    EXPECT_TRUE(failing.isEmpty())
        << failing.size() << " files: " << failing.join(u' ').toStdString();
}

} // namespace
