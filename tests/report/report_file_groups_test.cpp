// Every report file that groups its records, laid out in a new company over records of one group
// (at each of its levels in turn; the groups inside that level a record each), enough of them to
// run onto a second page: the second page names each group it goes on with as the first page
// named it (the name the group's header or its lines printed there), and carries the column
// titles the first page has (the captions under the page header, and those a group's header
// holds). No line of any page runs past the page's foot or over the line above it.
//
// A record's fields: a date (named as one, or shown as one) 28 May 2026; a figure (shown or summed
// as one) 7; any other field a word of capitals of its own, so that a name found on a page is the
// field's. A group inside the level walked takes a date, a figure or a word of its own on each
// record.
#include "ReportFileWalk.h"
#include "ReportFixture.h"

#include "platform/report/ReportEngine.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportFormulas.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace file_groups {

const QDate kDay(2026, 5, 28);

enum class Kind
{
    Text,
    Figure,
    Date
};

// `n` written in `width` capitals: AAA, AAB, ...
QString Letters(int n, int width)
{
    QString s;
    for (int i = 0; i < width; ++i) {
        s.prepend(QChar(u'A' + n % 26));
        n /= 26;
    }
    return s;
}

// A field's word: Q and its own three letters; on the records of the groups inside, V, its letters
// and the record's.
QString Word(int field, int record = -1)
{
    return record < 0 ? QStringLiteral("Q") + Letters(field, 3)
                      : QStringLiteral("V") + Letters(field, 3) + Letters(record, 3);
}

bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// What a field holds, from its name and how the file shows it.
Kind KindOf(const QString& field, const ReportDefinition& def)
{
    if (NamedAsADate(field))
        return Kind::Date;
    for (const ReportColumn& col : def.columns) {
        if (col.hasRunning &&
            (SameName(col.running.add, field) || SameName(col.running.subtract, field) ||
             SameName(col.running.start, field)))
            return Kind::Figure;
        if (!SameName(col.field, field) || col.format.isEmpty())
            continue;
        return col.format.startsWith(QLatin1String("#0")) ? Kind::Figure : Kind::Date;
    }
    const QRegularExpression inTemplate(
        QStringLiteral("\\{(?:\\w+\\.)?%1:([^}]+)\\}").arg(QRegularExpression::escape(field)),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = inTemplate.match(def.texts);
    if (m.hasMatch())
        return m.captured(1).startsWith(QLatin1String("#0")) ? Kind::Figure : Kind::Date;
    return Kind::Text;
}

// A field's date: a day of its own; on the records of the groups inside, the record's.
QDate Day(int field, int record = -1)
{
    return record < 0 ? kDay.addDays(-field) : QDate(2020, 1, 1).addDays(record);
}

// The ways a report prints a date.
QStringList Printed(const QDate& day)
{
    QStringList forms;
    for (const char* format :
         {"dd-MMM-yy", "dd-MM-yy", "dd-MM-yyyy", "dd/MM/yyyy", "dd/MM/yy", "dd-MMM-yyyy"})
        forms << QLocale::c().toString(day, QString::fromLatin1(format));
    return forms;
}

// The words a page prints (its cells split at every character but a letter or a digit), and its
// texts whole.
struct PageWords
{
    explicit PageWords(const LaidOutPage& page)
    {
        static const QRegularExpression apart(QStringLiteral("[^A-Za-z0-9]+"));
        for (const LaidOutLine& line : page.lines)
            for (const LaidOutCell& cell : line.cells) {
                texts << cell.text;
                for (const QString& word : cell.text.split(apart, Qt::SkipEmptyParts))
                    words.insert(word);
            }
    }
    // Whether the page prints the field of that index, of the group walked.
    bool Prints(Kind kind, int index) const
    {
        if (kind == Kind::Text)
            return words.contains(Word(index));
        if (kind == Kind::Date) {
            const QStringList forms = Printed(Day(index));
            return std::any_of(texts.begin(), texts.end(), [&](const QString& text) {
                return std::any_of(forms.begin(), forms.end(),
                                   [&](const QString& day) { return text.contains(day); });
            });
        }
        return false; // a figure names nothing
    }
    QSet<QString> words;
    QStringList texts;
};

// The fields a group's header lines print, in order.
QStringList HeaderFields(const ReportGroup& group)
{
    static const QRegularExpression placeholder(
        QStringLiteral("\\{(?:\\w+\\.)?(\\w+)(?::[^}]*)?\\}"));
    QStringList fields;
    for (const ReportTextLine& line : group.header) {
        QStringList texts{line.left, line.center, line.right};
        for (const ReportColumnText& cell : line.cells)
            texts << cell.text;
        for (const QString& text : texts)
            for (const auto& m : placeholder.globalMatch(text))
                fields << m.captured(1);
    }
    return fields;
}

// The column titles a page prints: the captions under the page header, and the texts a group's
// header puts under columns that hold no figure and no name of a record of an inner group.
QStringList Titles(const LaidOutPage& page)
{
    static const QRegularExpression digit(QStringLiteral("\\d"));
    static const QRegularExpression inner(QStringLiteral("\\bV[A-Z]{6}\\b"));
    QStringList titles;
    for (const LaidOutLine& line : page.lines) {
        if (line.kind != ReportLineKind::ColumnCaptions && line.kind != ReportLineKind::GroupHeader)
            continue;
        for (const LaidOutCell& cell : line.cells)
            if (cell.column >= 0 && !cell.text.trimmed().isEmpty() && !cell.text.contains(digit) &&
                !cell.text.contains(inner))
                titles << cell.text;
    }
    return titles;
}

// Whether a page goes on with the report's groups (rather than holding its totals alone).
bool GoesOn(const LaidOutPage& page)
{
    return std::any_of(page.lines.begin(), page.lines.end(), [](const LaidOutLine& l) {
        return l.kind == ReportLineKind::Detail || l.kind == ReportLineKind::GroupHeader ||
               l.kind == ReportLineKind::GroupFooter;
    });
}

class ReportFileGroups : public ReportFileWalk
{
protected:
    // `count` records of one group at levels up to `level`, one group a record inside it.
    RecordTable Records(const ReportDefinition& def, const ReportFormulaValues& formulas, int level,
                        int count) const
    {
        RecordTable records = SourceColumns(def, formulas);
        std::vector<Kind> kinds;
        std::vector<bool> varies;
        for (const QString& field : records.fields) {
            kinds.push_back(KindOf(field, def));
            bool inner = false;
            for (std::size_t g = std::size_t(level) + 1; g < def.groups.size(); ++g)
                inner = inner || SameName(def.groups[g].field, field);
            varies.push_back(inner);
        }
        for (int r = 0; r < count; ++r) {
            QVariantList row;
            for (int f = 0; f < records.fields.size(); ++f) {
                const int record = varies[std::size_t(f)] ? r : -1;
                switch (kinds[std::size_t(f)]) {
                case Kind::Text:
                    row << Word(f, record);
                    break;
                case Kind::Figure:
                    row << (record < 0 ? 7.0 : double(record + 1));
                    break;
                case Kind::Date:
                    row << Day(f, record).toString(Qt::ISODate);
                    break;
                }
            }
            records.rows.push_back(row);
        }
        return records;
    }

    // What page 2 lacks of what page 1 showed of the groups up to `level`.
    QStringList Lacking(const ReportDefinition& def, const RecordTable& records,
                        const LaidOutReport& report, int level) const
    {
        QStringList lacking;
        const PageWords first(report.pages[0]), second(report.pages[1]);
        for (int g = 0; g <= level; ++g) {
            // The group's name: its field, else the first field its header prints, as page 1
            // printed it.
            QStringList named{def.groups[std::size_t(g)].field};
            named << HeaderFields(def.groups[std::size_t(g)]);
            for (const QString& field : named) {
                const int index = records.FieldIndex(field);
                if (index < 0)
                    continue;
                const Kind kind = KindOf(field, def);
                if (!first.Prints(kind, index))
                    continue;
                if (!second.Prints(kind, index))
                    lacking << QStringLiteral("the name of group %1 (%2)").arg(g + 1).arg(field);
                break;
            }
        }
        const QStringList titles = Titles(report.pages[1]);
        for (const QString& title : Titles(report.pages[0]))
            if (!titles.contains(title))
                lacking << QStringLiteral("the column title \"%1\"").arg(title);
        return lacking;
    }
};

TEST_F(ReportFileGroups, ASecondPageNamesTheGroupsItGoesOnWithAndCarriesTheirColumnTitles)
{
    QStringList failing;
    int walked = 0;
    for (const QString& file : ShippedFiles()) {
        SCOPED_TRACE(file.toStdString());
        ReportDefinition def;
        try {
            def = LoadReportDefinition(ShippedFile(file));
        } catch (const ReportError& e) {
            ADD_FAILURE() << e.Message().toStdString();
            continue;
        }
        if (def.groups.empty() || def.form.present)
            continue;
        const ReportFormulaValues formulas(def);
        for (int level = 0; level < int(def.groups.size()); ++level) {
            // A summary's innermost group is a line; it goes onto no page.
            if (def.summaryOnly && level + 1 == int(def.groups.size()))
                continue;
            SCOPED_TRACE(QStringLiteral("group %1 (%2)")
                             .arg(level + 1)
                             .arg(def.groups[std::size_t(level)].field)
                             .toStdString());
            LaidOutReport report;
            RecordTable records;
            for (const int count : {120, 400}) {
                records = Records(def, formulas, level, count);
                try {
                    report = LayOutReport(def, formulas, records, QString(), {}, kDay);
                } catch (const ReportError& e) {
                    ADD_FAILURE() << e.Message().toStdString();
                    break;
                }
                if (report.pages.size() > 1 && GoesOn(report.pages[1]))
                    break;
            }
            if (report.pages.size() < 2 || !GoesOn(report.pages[1])) {
                ADD_FAILURE() << "the group does not run onto a second page";
                failing << file;
                continue;
            }
            ++walked;
            QStringList faults = Lacking(def, records, report, level);
            faults << LinesRunningOver(report, def.marginBottom);
            EXPECT_TRUE(faults.isEmpty()) << "page 2 lacks: " << faults.join("; ").toStdString();
            if (!faults.isEmpty())
                failing << file;
        }
    }
    EXPECT_GT(walked, 100);
    failing.removeDuplicates();
    EXPECT_TRUE(failing.isEmpty()) << failing.join(u' ').toStdString();
}

} // namespace file_groups
