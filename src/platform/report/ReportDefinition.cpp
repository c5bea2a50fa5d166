/*
 * Turns the JSON text of a report file into a ReportDefinition, or throws a ReportError that names
 * the file and the place in it. LoadReportDefinition reads the bytes and ParseReportDefinition
 * walks the top-level object, passing one Reader to the helpers that fill the definition section
 * by section. The sections are read in a fixed order because later ones are checked against
 * earlier ones: parameters and calculated fields against the formulas, groups against the columns,
 * the cross-tab against the groups, and the form against the page height and the columns.
 */
#include "platform/report/ReportDefinition.h"

#include "platform/report/ReportError.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>

namespace {

// Typed access to the keys of a JSON object. The single-value readers share one rule: a missing or
// null key gives the fallback, and a value of the wrong type ends the parse through Fail. `where`
// is the path of the enclosing object and serves only the message.
class Reader
{
public:
    explicit Reader(const QString& fileName) : m_file(fileName) {}

    // Does not return, so callers need no return or else after it; Align ends with this call
    // instead of a return value. The three texts go into one arg() call, so a percent sign and
    // digit inside a key or file name is not taken for a place marker.
    [[noreturn]] void Fail(const QString& where, const QString& what) const
    {
        throw ReportError(QStringLiteral("Report file %1: %2 (%3).").arg(m_file, what, where));
    }

    // The fallback stands in only for a missing or null key. An empty text that is present comes
    // back empty, so a caller that needs some text has to test for that itself.
    QString Text(const QJsonObject& o, const char* key, const QString& where,
                 const QString& fallback = QString()) const
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined() || v.isNull())
            return fallback;
        if (!v.isString())
            Fail(where + u'.' + QLatin1String(key), QStringLiteral("a text is expected"));
        return v.toString();
    }

    // Checks the type but not the range; callers that need a positive number or a limit test it
    // afterwards.
    double Number(const QJsonObject& o, const char* key, const QString& where,
                  double fallback) const
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined() || v.isNull())
            return fallback;
        if (!v.isDouble())
            Fail(where + u'.' + QLatin1String(key), QStringLiteral("a number is expected"));
        return v.toDouble();
    }

    bool Flag(const QJsonObject& o, const char* key, const QString& where) const
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined() || v.isNull())
            return false;
        if (!v.isBool())
            Fail(where + u'.' + QLatin1String(key), QStringLiteral("true or false is expected"));
        return v.toBool();
    }

    // A missing key and an empty list both give an empty result. One item that is not a text fails
    // the whole list, so nothing is dropped silently.
    QStringList Texts(const QJsonObject& o, const char* key, const QString& where) const
    {
        QStringList out;
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined() || v.isNull())
            return out;
        if (!v.isArray())
            Fail(where + u'.' + QLatin1String(key), QStringLiteral("a list of texts is expected"));
        for (const QJsonValue& item : v.toArray()) {
            if (!item.isString())
                Fail(where + u'.' + QLatin1String(key),
                     QStringLiteral("a list of texts is expected"));
            out << item.toString();
        }
        return out;
    }

    // Reads a list in which each item is either a plain text, which becomes the left part of a
    // line, or an object with the full set of settings. Each item yields exactly one line or
    // fails, and RepeatedLines relies on that when it takes the front of the result.
    std::vector<ReportTextLine> Lines(const QJsonObject& o, const char* key,
                                      const QString& where) const
    {
        std::vector<ReportTextLine> lines;
        const QJsonValue v = o.value(QLatin1String(key));
        if (v.isUndefined() || v.isNull())
            return lines;
        const QString at = where + u'.' + QLatin1String(key);
        if (!v.isArray())
            Fail(at, QStringLiteral("a list of lines is expected"));
        int i = 0;
        for (const QJsonValue& item : v.toArray()) {
            const QString itemAt = QStringLiteral("%1[%2]").arg(at).arg(i++);
            ReportTextLine line;
            if (item.isString()) {
                line.left = item.toString();
            } else if (item.isObject()) {
                const QJsonObject lo = item.toObject();
                // "text" is another key for the left part; when both are given, "left" wins
                // because "text" is only its fallback.
                line.left = Text(lo, "left", itemAt, Text(lo, "text", itemAt));
                line.center = Text(lo, "center", itemAt);
                line.right = Text(lo, "right", itemAt);
                line.bold = Flag(lo, "bold", itemAt);
                line.fontSize = Number(lo, "size", itemAt, 0);
                line.rule = Flag(lo, "rule", itemAt);
                line.suppressIf = Text(lo, "suppressIf", itemAt);
                line.wrap = Flag(lo, "wrap", itemAt);
                // Unlike the keys read through Text and Flag, a null here is refused, since only
                // an undefined value counts as missing.
                const QJsonValue cells = lo.value(QLatin1String("columns"));
                if (cells.isObject()) {
                    const QJsonObject co = cells.toObject();
                    // QJsonObject iterates in key order, so the cells follow the sorted column
                    // names and not the order in which the file lists them.
                    for (auto it = co.begin(); it != co.end(); ++it) {
                        if (!it.value().isString())
                            Fail(itemAt + QStringLiteral(".columns.") + it.key(),
                                 QStringLiteral("a text is expected"));
                        line.cells.push_back({it.key(), it.value().toString()});
                    }
                } else if (!cells.isUndefined()) {
                    Fail(itemAt + QStringLiteral(".columns"),
                         QStringLiteral("an object of column name and text is expected"));
                }
            } else {
                Fail(itemAt, QStringLiteral("a line is a text or an object"));
            }
            lines.push_back(line);
        }
        return lines;
    }

    // A group's lines repeated on the pages it goes on to: true (every line of its header), or
    // a list of its header's lines by number (1 the first) and of lines of their own.
    std::vector<ReportTextLine> RepeatedLines(const QJsonObject& o,
                                              const std::vector<ReportTextLine>& header,
                                              const QString& where) const
    {
        const QJsonValue v = o.value(QLatin1String("repeatHeader"));
        const QString at = where + QStringLiteral(".repeatHeader");
        // Missing, null and false all mean that nothing is repeated, so past this test a boolean
        // can only be true.
        if (v.isUndefined() || v.isNull() || (v.isBool() && !v.toBool()))
            return {};
        if (v.isBool())
            return header;
        if (!v.isArray())
            Fail(at, QStringLiteral("true or a list of header line numbers and lines is expected"));
        std::vector<ReportTextLine> lines;
        const QJsonArray items = v.toArray();
        for (int i = 0; i < items.size(); ++i) {
            const QString itemAt = QStringLiteral("%1[%2]").arg(at).arg(i);
            if (!items[i].isDouble()) {
                // A line of its own, read as the lines of a header are.
                const QJsonObject one{{QStringLiteral("line"), QJsonArray{items[i]}}};
                lines.push_back(Lines(one, "line", itemAt).front());
                continue;
            }
            const double number = items[i].toDouble();
            // JSON numbers arrive as doubles, so 2.5 has to be refused here before the cast would
            // cut it to 2. With a header of three lines, 1 to 3 pass, and 3 picks header[2]; 0 and
            // 4 fail before they can index outside the vector.
            if (number != std::floor(number) || number < 1 || number > double(header.size()))
                Fail(itemAt, QStringLiteral("the number of a line of the header is expected"));
            lines.push_back(header[std::size_t(number) - 1]);
        }
        return lines;
    }

    // The fallback is the caller's choice, as a column's depends on its format while a form text's
    // is left. An empty text counts as not given, and letter case is ignored.
    ReportAlign Align(const QJsonObject& o, const QString& where, ReportAlign fallback) const
    {
        const QString a = Text(o, "align", where).toLower();
        if (a.isEmpty())
            return fallback;
        if (a == u"left")
            return ReportAlign::Left;
        if (a == u"center" || a == u"centre")
            return ReportAlign::Center;
        if (a == u"right")
            return ReportAlign::Right;
        Fail(where + QStringLiteral(".align"), QStringLiteral("left, center or right is expected"));
    }

private:
    QString m_file;
};

// Decides only the default alignment of a column. The comparison is exact, so any other format
// leaves the column left-aligned unless the file sets "align".
bool IsNumberFormat(const QString& f)
{
    return f == u"#0" || f == u"#0.00" || f == u"#0.000";
}

// Fills in the paper size, margins and font. A missing "page" reads as an empty object, which
// gives A4 portrait and leaves the margins and font at the values the definition already holds.
// Runs before ReadForm, which checks its detail band against pageHeight.
void ReadPage(const Reader& r, const QJsonObject& root, ReportDefinition& def)
{
    const QJsonObject page = root.value(QLatin1String("page")).toObject();
    const QString where = QStringLiteral("page");
    const QString size = r.Text(page, "size", where, QStringLiteral("A4")).toLower();
    if (size == u"a4") {
        def.pageWidth = 210;
        def.pageHeight = 297;
    } else if (size == u"letter") {
        // 8.5 x 11 inches at 25.4 mm to the inch.
        def.pageWidth = 215.9;
        def.pageHeight = 279.4;
    } else if (size == u"continuous") {
        // 10 x 12 inch fan-fold stationery of the character and line printers.
        def.pageWidth = 254;
        def.pageHeight = 304.8;
    } else {
        r.Fail(where + QStringLiteral(".size"),
               QStringLiteral("A4, letter or continuous is expected"));
    }
    const QString orientation =
        r.Text(page, "orientation", where, QStringLiteral("portrait")).toLower();
    // Swapping turns A4 into 297 wide and 210 high. It has to come after the size is set and
    // before the check for room at the end, which would otherwise measure the wrong sides.
    if (orientation == u"landscape")
        std::swap(def.pageWidth, def.pageHeight);
    else if (orientation != u"portrait")
        r.Fail(where + QStringLiteral(".orientation"),
               QStringLiteral("portrait or landscape is expected"));
    const QJsonValue margins = page.value(QLatin1String("margins"));
    // A single number sets all four margins; an object changes just the sides it names, because
    // each side's present value is its own fallback.
    if (margins.isDouble()) {
        def.marginTop = def.marginBottom = def.marginLeft = def.marginRight = margins.toDouble();
    } else if (margins.isObject()) {
        const QJsonObject m = margins.toObject();
        const QString at = where + QStringLiteral(".margins");
        def.marginTop = r.Number(m, "top", at, def.marginTop);
        def.marginBottom = r.Number(m, "bottom", at, def.marginBottom);
        def.marginLeft = r.Number(m, "left", at, def.marginLeft);
        def.marginRight = r.Number(m, "right", at, def.marginRight);
    } else if (!margins.isUndefined()) {
        r.Fail(where + QStringLiteral(".margins"),
               QStringLiteral("a number or an object is expected"));
    }
    def.fontFamily = r.Text(page, "font", where, def.fontFamily);
    def.fontSize = r.Number(page, "fontSize", where, def.fontSize);
    if (def.fontSize <= 0)
        r.Fail(where + QStringLiteral(".fontSize"), QStringLiteral("a positive size is expected"));
    // Tested last, when size, orientation and margins are all final. Landscape A4 is 210 high, so
    // top and bottom margins of 95 each leave exactly 20 and are refused, while 94 each leave 22
    // and pass.
    if (def.PrintableWidth() <= 10 || def.pageHeight - def.marginTop - def.marginBottom <= 20)
        r.Fail(where, QStringLiteral("the margins leave no room to print"));
}

// Builds one column from its JSON object and checks what can be judged from that object alone.
// Whether the column named in "under" exists is left to ParseReportDefinition, which has the
// columns read so far.
ReportColumn ReadColumn(const Reader& r, const QJsonObject& c, const QString& where)
{
    ReportColumn col;
    col.field = r.Text(c, "field", where);
    // Groups and "under" find a column by its name, so a column with a field is known by that
    // field unless it is given a name of its own.
    col.name = r.Text(c, "name", where, col.field);
    col.caption = r.Text(c, "caption", where);
    col.width = r.Number(c, "width", where, col.width);
    if (col.width <= 0)
        r.Fail(where + QStringLiteral(".width"), QStringLiteral("a positive width is expected"));
    col.format = r.Text(c, "format", where);
    // The format has to be read first, because it picks the default: "#0.00" goes to the right and
    // a column without a format to the left.
    col.align =
        r.Align(c, where, IsNumberFormat(col.format) ? ReportAlign::Right : ReportAlign::Left);
    col.suppressIfZero = r.Flag(c, "suppressIfZero", where);
    col.suppressIf = r.Text(c, "suppressIf", where);
    col.wrap = r.Flag(c, "wrap", where);
    col.under = r.Text(c, "under", where);
    col.total = r.Flag(c, "total", where);
    const QJsonValue running = c.value(QLatin1String("running"));
    if (running.isObject()) {
        const QJsonObject ro = running.toObject();
        const QString at = where + QStringLiteral(".running");
        col.hasRunning = true;
        col.running.add = r.Text(ro, "add", at);
        col.running.subtract = r.Text(ro, "subtract", at);
        col.running.start = r.Text(ro, "start", at);
        // "group" (the innermost group), "report", or the field of one group, which restarts
        // it only when that group or one outside it changes.
        const QString reset = r.Text(ro, "reset", at, QStringLiteral("group"));
        if (reset.isEmpty())
            r.Fail(at + QStringLiteral(".reset"), QStringLiteral("group or report is expected"));
        // Three outcomes: "group" sets resetPerGroup and leaves resetGroup alone, "report" clears
        // resetPerGroup, and any other text, such as "Region", sets resetPerGroup and is kept in
        // resetGroup as the group's field. The field is not checked here, as the groups are read
        // after the columns.
        col.running.resetPerGroup = reset.compare(u"report", Qt::CaseInsensitive) != 0;
        if (reset.compare(u"group", Qt::CaseInsensitive) != 0 && col.running.resetPerGroup)
            col.running.resetGroup = reset;
        if (col.running.add.isEmpty() && col.running.subtract.isEmpty())
            r.Fail(at, QStringLiteral("a running total needs \"add\" or \"subtract\""));
    } else if (!running.isUndefined()) {
        r.Fail(where + QStringLiteral(".running"), QStringLiteral("an object is expected"));
    }
    // A running total can do without a field, but then nothing supplies a default name, so the
    // next check asks for one. Past both checks a column's name is never empty, which the lookup
    // of group sums depends on.
    if (col.field.isEmpty() && !col.hasRunning)
        r.Fail(where, QStringLiteral("a column needs a \"field\" or a \"running\" total"));
    if (col.name.isEmpty())
        r.Fail(where, QStringLiteral("a running-total column needs a \"name\""));
    return col;
}

// Adds the calculated fields in key order, each with a formula that is not blank. A name already
// declared in "formulas" is refused, since one name would then stand for two things; the formulas
// must be loaded before this runs for the check to see them.
void ReadCalculated(const Reader& r, const QJsonObject& root, ReportDefinition& def)
{
    const QJsonValue calculated = root.value(QLatin1String("calculated"));
    if (calculated.isUndefined())
        return;
    if (!calculated.isObject())
        r.Fail(QStringLiteral("calculated"),
               QStringLiteral("an object of name and formula is expected"));
    const QJsonObject co = calculated.toObject();
    for (auto it = co.begin(); it != co.end(); ++it) {
        const QString where = QStringLiteral("calculated.") + it.key();
        if (!it.value().isString() || it.value().toString().trimmed().isEmpty())
            r.Fail(where, QStringLiteral("a formula is expected"));
        if (def.Formula(it.key()))
            r.Fail(where, QStringLiteral("a formula of that name is declared in \"formulas\""));
        def.calculated.push_back({it.key(), it.value().toString()});
    }
}

// Reads the condition of each section that can be left out. A section that is not listed gets an
// empty text.
void ReadSuppress(const Reader& r, const QJsonObject& root, ReportDefinition& def)
{
    const QJsonValue suppress = root.value(QLatin1String("suppress"));
    if (suppress.isUndefined())
        return;
    if (!suppress.isObject())
        r.Fail(QStringLiteral("suppress"),
               QStringLiteral("an object of section and condition is expected"));
    const QJsonObject so = suppress.toObject();
    const QString where = QStringLiteral("suppress");
    const QStringList known = {"pageHeader",     "pageFooter", "reportHeader", "reportFooter",
                               "columnCaptions", "detail",     "totals"};
    // Checked before anything is read, so that a misspelt section stops the report instead of
    // being passed over. Keys are compared with letter case, and a new section has to be added
    // both to this list and to the reads below.
    for (auto it = so.begin(); it != so.end(); ++it) {
        if (!known.contains(it.key()))
            r.Fail(where + u'.' + it.key(),
                   QStringLiteral("a section is one of %1").arg(known.join(QStringLiteral(", "))));
    }
    ReportSuppress& s = def.suppress;
    s.pageHeader = r.Text(so, "pageHeader", where);
    s.pageFooter = r.Text(so, "pageFooter", where);
    s.reportHeader = r.Text(so, "reportHeader", where);
    s.reportFooter = r.Text(so, "reportFooter", where);
    s.columnCaptions = r.Text(so, "columnCaptions", where);
    s.detail = r.Text(so, "detail", where);
    s.totals = r.Text(so, "totals", where);
}

// Callers index the result directly, so the length check is what keeps n[3] within the vector. A
// missing key reads as an empty list and fails there too.
std::vector<double> Numbers(const Reader& r, const QJsonObject& o, const char* key,
                            const QString& where, int count)
{
    const QJsonArray a = o.value(QLatin1String(key)).toArray();
    std::vector<double> out;
    for (const QJsonValue& v : a) {
        if (!v.isDouble())
            break;
        out.push_back(v.toDouble());
    }
    if (int(out.size()) != count)
        r.Fail(where + u'.' + QLatin1String(key),
               QStringLiteral("a list of %1 numbers (millimetres) is expected").arg(count));
    return out;
}

// Reads the fixed items of a form in file order. The key that is present picks the kind: "box" is
// tried first, then "line", and an object with neither is a text that needs "at". The four numbers
// differ in meaning: for a box the last two are its width and height, for a line they are its end
// point.
std::vector<ReportFormElement> FormElements(const Reader& r, const QJsonObject& o, const char* key,
                                            const QString& where)
{
    std::vector<ReportFormElement> out;
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isUndefined())
        return out;
    const QString at = where + u'.' + QLatin1String(key);
    if (!v.isArray())
        r.Fail(at, QStringLiteral("a list of texts, boxes and lines is expected"));
    int i = 0;
    for (const QJsonValue& item : v.toArray()) {
        const QString itemAt = QStringLiteral("%1[%2]").arg(at).arg(i++);
        if (!item.isObject())
            r.Fail(itemAt, QStringLiteral("an object is expected"));
        const QJsonObject eo = item.toObject();
        ReportFormElement e;
        if (eo.contains(QLatin1String("box"))) {
            const auto n = Numbers(r, eo, "box", itemAt, 4);
            e.kind = ReportFormElement::Kind::Box;
            e.x = n[0];
            e.y = n[1];
            e.width = n[2];
            e.height = n[3];
        } else if (eo.contains(QLatin1String("line"))) {
            const auto n = Numbers(r, eo, "line", itemAt, 4);
            e.kind = ReportFormElement::Kind::Line;
            e.x = n[0];
            e.y = n[1];
            e.x2 = n[2];
            e.y2 = n[3];
        } else {
            const auto n = Numbers(r, eo, "at", itemAt, 2);
            e.x = n[0];
            e.y = n[1];
            e.width = r.Number(eo, "width", itemAt, 0);
            e.text.left = r.Text(eo, "text", itemAt);
            e.text.bold = r.Flag(eo, "bold", itemAt);
            e.text.fontSize = r.Number(eo, "size", itemAt, 0);
            e.align = r.Align(eo, itemAt, ReportAlign::Left);
            // Centring or right-aligning needs a span to align within, while a left-aligned text
            // can start at x and leave the width at 0.
            if (e.align != ReportAlign::Left && e.width <= 0)
                r.Fail(itemAt, QStringLiteral("a centred or right-aligned text needs a \"width\""));
        }
        // Read outside the branches, so boxes and lines can carry a condition as well as texts.
        e.text.suppressIf = r.Text(eo, "suppressIf", itemAt);
        out.push_back(e);
    }
    return out;
}

// Reads a form: its fixed elements, those for the last page, and the band for the detail lines.
// Relies on the page and the columns having been read, as the band must fit the one and is
// required by the other.
void ReadForm(const Reader& r, const QJsonObject& root, ReportDefinition& def)
{
    const QJsonValue form = root.value(QLatin1String("form"));
    if (form.isUndefined())
        return;
    const QString where = QStringLiteral("form");
    if (!form.isObject())
        r.Fail(where, QStringLiteral("an object is expected"));
    const QJsonObject fo = form.toObject();
    def.form.present = true;
    def.form.elements = FormElements(r, fo, "elements", where);
    def.form.lastPage = FormElements(r, fo, "lastPage", where);
    const QJsonValue detail = fo.value(QLatin1String("detail"));
    if (!detail.isUndefined()) {
        const QJsonObject d = detail.toObject();
        const QString at = where + QStringLiteral(".detail");
        def.form.detailTop = r.Number(d, "top", at, 0);
        def.form.detailBottom = r.Number(d, "bottom", at, 0);
        // The fallback of 0 makes a missing "top" or "bottom" fail here as well. The height is the
        // one after orientation: a band from 80 to 250 fits portrait A4, 297 high, but is refused
        // on landscape, 210 high.
        if (def.form.detailTop <= 0 || def.form.detailBottom <= def.form.detailTop ||
            def.form.detailBottom > def.pageHeight)
            r.Fail(at,
                   QStringLiteral("a band with \"top\" above \"bottom\" on the page is expected"));
    }
    if (!def.columns.empty() && def.form.detailBottom <= 0)
        r.Fail(where, QStringLiteral("a form with columns needs a \"detail\" band"));
}

} // namespace

namespace {
// Every key and text under `value`, one a line.
void CollectTexts(const QJsonValue& value, QString& out)
{
    // Numbers, booleans and nulls match no branch and add nothing. The line break after each text
    // keeps two neighbours from running together into a word that neither contains.
    if (value.isString()) {
        out += value.toString() + u'\n';
    } else if (value.isArray()) {
        for (const QJsonValue& item : value.toArray())
            CollectTexts(item, out);
    } else if (value.isObject()) {
        const QJsonObject o = value.toObject();
        for (auto it = o.begin(); it != o.end(); ++it) {
            out += it.key() + u'\n';
            CollectTexts(it.value(), out);
        }
    }
}
} // namespace

// Reads the whole definition from the bytes of one report file; fileName serves for the messages
// and is kept in the result. The definition is returned only when all checks have passed, so a
// caller gets either a complete one or a ReportError. Moving a section means checking what it
// looks up: formulas, page, columns and groups each serve a later step.
ReportDefinition ParseReportDefinition(const QByteArray& json, const QString& fileName)
{
    const Reader r(fileName);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (doc.isNull()) {
        throw ReportError(QStringLiteral("Report file %1 cannot be read: %2 at byte %3.")
                              .arg(fileName, error.errorString())
                              .arg(error.offset));
    }
    if (!doc.isObject())
        r.Fail(QStringLiteral("top"), QStringLiteral("a JSON object is expected"));
    const QJsonObject root = doc.object();

    ReportDefinition def;
    def.fileName = fileName;
    // Gathers the keys and texts of the complete file, including keys that nothing below reads.
    // They are kept in lower case, so whatever is looked up in them has to be lower case too.
    CollectTexts(root, def.texts);
    def.texts = def.texts.toLower();
    def.source = r.Text(root, "source", QStringLiteral("source"));
    def.sourceParameters = r.Texts(root, "parameters", QStringLiteral("top"));

    const QJsonValue formulas = root.value(QLatin1String("formulas"));
    if (formulas.isObject()) {
        const QJsonObject fo = formulas.toObject();
        // The formulas are stored in key order, whatever their order in the file.
        for (auto it = fo.begin(); it != fo.end(); ++it) {
            if (!it.value().isString())
                r.Fail(QStringLiteral("formulas.") + it.key(),
                       QStringLiteral("a default text is expected"));
            def.formulas.push_back({it.key(), it.value().toString()});
        }
    } else if (!formulas.isUndefined()) {
        r.Fail(QStringLiteral("formulas"),
               QStringLiteral("an object of name and default text is expected"));
    }
    // A source parameter takes its value by name from a formula, so this check has to follow the
    // loop that fills def.formulas.
    for (const QString& p : def.sourceParameters) {
        if (!def.Formula(p))
            r.Fail(QStringLiteral("parameters"),
                   QStringLiteral("the parameter %1 needs a formula of that name").arg(p));
    }

    ReadPage(r, root, def);
    def.pageHeader = r.Lines(root, "pageHeader", QStringLiteral("top"));
    def.pageFooter = r.Lines(root, "pageFooter", QStringLiteral("top"));
    const QJsonValue captions = root.value(QLatin1String("columnCaptions"));
    // Captions are on when the key is missing; once it is present, only true keeps them on.
    def.columnCaptions = captions.isUndefined() || captions.toBool();

    const QJsonArray columns = root.value(QLatin1String("columns")).toArray();
    for (int i = 0; i < columns.size(); ++i) {
        const QString where = QStringLiteral("columns[%1]").arg(i);
        if (!columns[i].isObject())
            r.Fail(where, QStringLiteral("a column is an object"));
        ReportColumn col = ReadColumn(r, columns[i].toObject(), where);
        // Only the columns already stored are searched, and this one is added afterwards, so it
        // cannot stand under itself or under a later column. A width of its own is overwritten:
        // under a host of 40, a column that asks for 25 becomes 40. A column under that one gets
        // 40 in turn.
        if (!col.under.isEmpty()) {
            // It takes the place, and so the width, of the column it stands under.
            const auto host =
                std::find_if(def.columns.begin(), def.columns.end(), [&](const ReportColumn& c) {
                    return c.name.compare(col.under, Qt::CaseInsensitive) == 0;
                });
            if (host == def.columns.end())
                r.Fail(where + QStringLiteral(".under"),
                       QStringLiteral("no column named %1 before it").arg(col.under));
            col.width = host->width;
        }
        def.columns.push_back(std::move(col));
    }

    const QJsonArray groups = root.value(QLatin1String("groups")).toArray();
    for (int i = 0; i < groups.size(); ++i) {
        const QString where = QStringLiteral("groups[%1]").arg(i);
        // An entry that is not an object reads as an empty one and is then refused for want of a
        // field.
        const QJsonObject go = groups[i].toObject();
        ReportGroup g;
        g.field = r.Text(go, "field", where);
        if (g.field.isEmpty())
            r.Fail(where, QStringLiteral("a group needs a \"field\""));
        g.header = r.Lines(go, "header", where);
        g.footer = r.Lines(go, "footer", where);
        g.sums = r.Texts(go, "sums", where);
        g.sumCaption = r.Text(go, "sumCaption", where);
        g.wrapSumCaption = r.Flag(go, "wrapSumCaption", where);
        g.newPage = r.Flag(go, "newPage", where);
        g.restartPageNumbers = r.Flag(go, "restartPageNumbers", where);
        // Numbering can restart only at the top of a page, so this setting brings the page break
        // with it, even where "newPage" is false.
        if (g.restartPageNumbers)
            g.newPage = true;
        const QString order = r.Text(go, "order", where, QStringLiteral("ascending")).toLower();
        if (order != u"ascending" && order != u"descending")
            r.Fail(where + QStringLiteral(".order"),
                   QStringLiteral("ascending or descending is expected"));
        g.descending = order == u"descending";
        const QString orderBy = r.Text(go, "orderBy", where).trimmed();
        if (!orderBy.isEmpty()) {
            const bool isSum = orderBy.startsWith(QStringLiteral("sum("), Qt::CaseInsensitive) &&
                               orderBy.endsWith(u')');
            if (!isSum)
                r.Fail(where + QStringLiteral(".orderBy"),
                       QStringLiteral("Sum(Column) is expected"));
            // Cuts off the four characters of "Sum(" and the closing bracket, five in all.
            // "Sum(Amount)" has 11 characters, so mid(4, 6) leaves "Amount"; spaces inside the
            // brackets are trimmed.
            g.orderBySum = orderBy.mid(4, orderBy.size() - 5).trimmed();
            g.sums << g.orderBySum; // checked with the sums below, then taken off
        }
        g.suppressHeaderIf = r.Text(go, "suppressHeaderIf", where);
        g.suppressFooterIf = r.Text(go, "suppressFooterIf", where);
        // Needs g.header complete, as the repeated lines are copied out of it by number.
        g.repeatHeader = r.RepeatedLines(go, g.header, where);
        // Each name must match a column, letter case aside. "Sum()" is caught here as well: it
        // leaves an empty name in the list, and no column has an empty name.
        for (const QString& s : g.sums) {
            const bool known =
                std::any_of(def.columns.begin(), def.columns.end(), [&](const ReportColumn& c) {
                    return c.name.compare(s, Qt::CaseInsensitive) == 0;
                });
            if (!known)
                r.Fail(where + QStringLiteral(".sums"),
                       QStringLiteral("no column named %1").arg(s));
        }
        // The sort column was appended last, so removing the last entry takes off just that one.
        // If the file also lists the column under "sums", that entry stays and is still summed.
        if (!g.orderBySum.isEmpty())
            g.sums.removeLast();
        def.groups.push_back(g);
    }

    const QJsonObject totals = root.value(QLatin1String("totals")).toObject();
    // "Total" applies when the caption is missing; an empty text in the file leaves the line
    // without a caption.
    def.totalsCaption =
        r.Text(totals, "caption", QStringLiteral("totals"), QStringLiteral("Total"));

    const QJsonValue chart = root.value(QLatin1String("chart"));
    if (chart.isObject()) {
        const QJsonObject co = chart.toObject();
        const QString where = QStringLiteral("chart");
        // A chart without a "kind" becomes a bar chart. Setting the kind also marks the chart as
        // present, which the last check of this function looks at.
        const QString kind = r.Text(co, "kind", where, QStringLiteral("bar")).toLower();
        if (kind == u"bar")
            def.chart.kind = ReportChart::Kind::Bar;
        else if (kind == u"pie")
            def.chart.kind = ReportChart::Kind::Pie;
        else
            r.Fail(where + QStringLiteral(".kind"), QStringLiteral("bar or pie is expected"));
        def.chart.dateField = r.Text(co, "dateField", where);
        def.chart.valueField = r.Text(co, "valueField", where);
        def.chart.title = r.Text(co, "title", where);
        if (def.chart.dateField.isEmpty() || def.chart.valueField.isEmpty())
            r.Fail(where, QStringLiteral("a chart needs \"dateField\" and \"valueField\""));
    }
    const QJsonValue crossTab = root.value(QLatin1String("crossTab"));
    if (crossTab.isObject()) {
        const QJsonObject co = crossTab.toObject();
        const QString where = QStringLiteral("crossTab");
        ReportCrossTab& x = def.crossTab;
        x.present = true;
        x.rowField = r.Text(co, "row", where);
        // The row field is read first because it is the caption when none is given.
        x.rowCaption = r.Text(co, "rowCaption", where, x.rowField);
        x.rowFormat = r.Text(co, "rowFormat", where);
        x.rowWidth = r.Number(co, "rowWidth", where, x.rowWidth);
        x.columnField = r.Text(co, "column", where);
        x.valueField = r.Text(co, "value", where);
        x.format = r.Text(co, "format", where);
        x.width = r.Number(co, "width", where, x.width);
        // The cast drops a fraction, so 2.9 becomes 2. The default of 0 means no limit, as
        // PivotCrossTab applies the number only when it is above 0.
        x.maxColumns = int(r.Number(co, "maxColumns", where, 0));
        x.totalCaption = r.Text(co, "totalCaption", where, x.totalCaption);
        x.totalWidth = r.Number(co, "totalWidth", where, x.totalWidth);
        if (x.rowField.isEmpty() || x.columnField.isEmpty() || x.valueField.isEmpty())
            r.Fail(where, QStringLiteral("a cross-tab needs \"row\", \"column\" and \"value\""));
        // PivotCrossTab clears the groups of the definition it returns, so groups given here would
        // have no effect; they are refused instead.
        if (!def.groups.empty())
            r.Fail(where, QStringLiteral("a cross-tab has no groups"));
    }
    def.reportHeader = r.Lines(root, "reportHeader", QStringLiteral("top"));
    def.reportFooter = r.Lines(root, "reportFooter", QStringLiteral("top"));
    def.summaryOnly = r.Flag(root, "summary", QStringLiteral("top"));
    // These three come after the formulas, the page and the columns: ReadCalculated looks up names
    // among the formulas, and ReadForm needs the page height and must know whether there are
    // columns.
    ReadCalculated(r, root, def);
    ReadSuppress(r, root, def);
    ReadForm(r, root, def);
    // A form may consist of fixed texts and lines alone, so it is the one layout that can do
    // without a record source.
    if (def.source.isEmpty() && !def.form.present)
        r.Fail(QStringLiteral("source"), QStringLiteral("the record source is missing"));
    // Left to the end, when all the parts that can give a report something to print have been
    // read. Any one of columns, chart, form or cross-tab is enough.
    if (def.columns.empty() && def.chart.kind == ReportChart::Kind::None && !def.form.present &&
        !def.crossTab.present)
        r.Fail(QStringLiteral("columns"),
               QStringLiteral("a report needs columns, a chart or a form"));
    return def;
}

// Tests for a missing file apart from one that cannot be opened, so that each gets its own
// message. The path is passed on as the file name, and errors found while parsing name it too. An
// empty file is not a special case: it fails in the parser as unreadable JSON.
ReportDefinition LoadReportDefinition(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        throw ReportError(QStringLiteral("Report file %1 is missing.").arg(path));
    if (!file.open(QIODevice::ReadOnly))
        throw ReportError(
            QStringLiteral("Report file %1 cannot be opened: %2.").arg(path, file.errorString()));
    return ParseReportDefinition(file.readAll(), path);
}
