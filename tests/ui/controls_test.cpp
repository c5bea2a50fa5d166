// Date pickers, data combos, folder lists and the hourglass.
#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/FileLists.h"
#include "platform/ui/MousePointer.h"
#include "support/FormDriver.h"
#include <QLineEdit>

#include <QDir>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>

namespace {

TEST(Controls, DatePickerShowsTheShortDateAndIsNullWhenUnticked)
{
    DTPicker dtFrom;
    dtFrom.SetValue(QDate(2011, 4, 1));
    EXPECT_EQ(dtFrom.text(), "01-Apr-11");
    EXPECT_EQ(dtFrom.Value(), QVariant(QDate(2011, 4, 1)));

    dtFrom.SetCheckBox(true);
    EXPECT_TRUE(dtFrom.Checked());
    dtFrom.SetValue(QVariant());
    EXPECT_TRUE(dtFrom.Value().isNull());
    dtFrom.SetValue(QDate(2012, 3, 31));
    EXPECT_EQ(dtFrom.Value(), QVariant(QDate(2012, 3, 31)));

    DTPicker dtTime;
    dtTime.SetFormat(dtpTime);
    dtTime.SetValue(QTime(21, 5, 0));
    EXPECT_EQ(dtTime.text(), "9:05:00 PM");
    EXPECT_EQ(dtTime.Value(), QVariant(QTime(21, 5, 0)));
}

// A picker at the width it asks for shows a date of any month whole, "01-May-24" as "01-Jan-24",
// with or without its tick box.
TEST(Controls, DatePickerShowsEveryMonthsNameWhole)
{
    for (const bool tick : {false, true}) {
        DTPicker picker;
        picker.SetCheckBox(tick);
        picker.resize(picker.minimumSizeHint());
        picker.show();
        const QLineEdit* editor = picker.findChild<const QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        for (int month = 1; month <= 12; ++month) {
            picker.SetValue(QDate(2024, month, 28));
            // The text, the editor's margins and the style's 2 px each side of the text.
            const QMargins margins = editor->textMargins();
            const int needs = editor->fontMetrics().horizontalAdvance(editor->text()) +
                              margins.left() + margins.right() + 4;
            EXPECT_LE(needs, editor->width()) << editor->text().toStdString() << " tick " << tick;
        }
    }
}

TEST(Controls, DataComboBindsAndChecksTheTypedText)
{
    QWidget form;
    DataCombo& dbcParty = *new DataCombo(&form);
    dbcParty.setObjectName(QStringLiteral("dbcParty"));
    dbcParty.SetListField(QStringLiteral("Name"));
    dbcParty.SetBoundColumn(QStringLiteral("Code"));
    dbcParty.SetRowSource({"Code", "Name"}, {{101, "RAM TEXTILES"}, {102, "SHYAM SILK"}});
    EXPECT_EQ(dbcParty.count(), 2);
    EXPECT_FALSE(dbcParty.MatchedWithList());

    dbcParty.SetBoundText(102);
    EXPECT_EQ(dbcParty.Text(), "SHYAM SILK");
    EXPECT_EQ(dbcParty.BoundText(), QVariant(102));

    form.show();
    dbcParty.lineEdit()->clear();
    Type(form, "dbcParty", "ram tex");
    EXPECT_EQ(dbcParty.Text(), "ram tex"); // free typing, nothing completed behind the user
    EXPECT_FALSE(dbcParty.MatchedWithList());
    EXPECT_TRUE(dbcParty.BoundText().isNull());
    TypeKeys("tiles");
    EXPECT_TRUE(dbcParty.MatchedWithList());
    EXPECT_EQ(dbcParty.BoundText(), QVariant(101));

    EXPECT_THROW(dbcParty.SetRowSource({"Code"}, {{101}}), std::invalid_argument);
}

// A list given by a reader is read by the first thing that wants it, once: the user opening it,
// a key typed into it, the wheel turned over it, a check of the text or a value shown by the
// program; until then the combo holds no entry and the text stays as set.
TEST(Controls, DataComboReadsAListGivenByAReaderWhenFirstWanted)
{
    QWidget form;
    DataCombo& dbcParty = *new DataCombo(&form);
    dbcParty.setObjectName(QStringLiteral("dbcParty"));
    form.show();
    struct Case
    {
        const char* want;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"the list opened", [&] { dbcParty.showPopup(); }},
        {"a key", [&] { Type(form, "dbcParty", "R"); }},
        {"the wheel",
         [&] {
             QWheelEvent wheel(QPointF(5, 5), dbcParty.mapToGlobal(QPointF(5, 5)), QPoint(),
                               QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                               false);
             QCoreApplication::sendEvent(&dbcParty, &wheel);
         }},
        {"the text checked", [&] { (void)dbcParty.MatchedWithList(); }},
        {"a value shown", [&] { dbcParty.SetBoundText(102); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        int reads = 0;
        dbcParty.SetText(QStringLiteral("SHYAM"));
        dbcParty.SetListReader([&reads](DataCombo& combo) {
            ++reads;
            combo.SetListField(QStringLiteral("Name"));
            combo.SetBoundColumn(QStringLiteral("Code"));
            combo.SetRowSource({"Code", "Name"}, {{101, "RAM TEXTILES"}, {102, "SHYAM SILK"}});
        });
        EXPECT_EQ(dbcParty.count(), 0);
        EXPECT_EQ(dbcParty.Text(), "SHYAM");
        EXPECT_FALSE(dbcParty.ListRead());
        c.act();
        dbcParty.hidePopup();
        EXPECT_EQ(reads, 1);
        EXPECT_EQ(dbcParty.count(), 2);
        dbcParty.showPopup();
        dbcParty.hidePopup();
        (void)dbcParty.BoundText();
        EXPECT_EQ(reads, 1);
    }
}

TEST(Controls, FolderListsRefuseWhatCannotBeRead)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("Backups");
    QFile(dir.filePath("Backups/ABC.1.Zip")).open(QIODevice::WriteOnly);
    QFile(dir.filePath("Backups/notes.txt")).open(QIODevice::WriteOnly);

    DirListBox Dir1;
    Dir1.SetPath(dir.path());
    EXPECT_TRUE(Dir1.findItems("Backups", Qt::MatchExactly).size() == 1);
    try {
        Dir1.SetPath(dir.filePath("Missing"));
        ADD_FAILURE() << "a missing folder was accepted";
    } catch (const FileSystemError& error) {
        EXPECT_STREQ(error.what(), "Path not found");
    }
    EXPECT_EQ(Dir1.Path(), QDir::cleanPath(dir.path())); // stays where it was

    FileListBox File1;
    File1.SetPattern("*.Zip");
    File1.SetPath(dir.filePath("Backups"));
    ASSERT_EQ(File1.count(), 1);
    EXPECT_EQ(File1.item(0)->text(), "ABC.1.Zip");

    DriveListBox Drive1;
    EXPECT_THROW(Drive1.SetDrive(dir.filePath("NoSuchDrive")), FileSystemError);
    EXPECT_TRUE(IsDriveRoot(QDir::rootPath()));
    EXPECT_FALSE(IsDriveRoot(dir.path()));
}

// The folder list at the keys: the folder reached by a typed letter or an arrow opens on Enter (or
// the number pad's), as a double click opens it, and ".." goes back up.
TEST(Controls, EnterOpensTheFolderTheListStandsOn)
{
    QTemporaryDir dir;
    QDir(dir.path()).mkpath("Backups/2024");
    QDir(dir.path()).mkdir("Reports");
    DirListBox Dir1;
    Dir1.SetPath(dir.path());
    Dir1.show();
    Activate(Dir1);
    Dir1.setFocus();
    int changes = 0;
    QObject::connect(&Dir1, &DirListBox::PathChanged, [&] { ++changes; });

    TypeKeys("b");
    Press(Qt::Key_Return);
    EXPECT_EQ(Dir1.Path(), QDir::cleanPath(dir.filePath("Backups")));
    Press(Qt::Key_Down); // onto ".."
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    EXPECT_EQ(Dir1.Path(), QDir::cleanPath(dir.filePath("Backups/2024")));
    Press(Qt::Key_Home);
    Press(Qt::Key_Return);
    EXPECT_EQ(Dir1.Path(), QDir::cleanPath(dir.filePath("Backups")));
    // The number pad's Enter opens it alike.
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Dir1.Path(), QDir::cleanPath(dir.filePath("Backups/2024")));
    EXPECT_EQ(changes, 4);
}

TEST(Controls, HourglassComesBackOnEveryWayOut)
{
    EXPECT_FALSE(HourglassShown());
    try {
        Hourglass wait;
        EXPECT_TRUE(HourglassShown());
        throw std::runtime_error("fill failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(HourglassShown());
}

} // namespace
