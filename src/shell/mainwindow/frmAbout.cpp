/*
 * Shows a fixed-size box with two pages in one window. The first page is the painted picture, the
 * version labels and two buttons; the second is Frame1, a panel laid over all of them that holds
 * the read-only terms. The constructor builds both pages and hides Frame1, after which the click
 * handlers only show or hide it and change the caption to match.
 */
#include "shell/mainwindow/frmAbout.h"
#include "shell/mainwindow/FormDirectory.h"

#include "platform/ui/Twips.h"
#include "shell/helpers/TwillPicture.h"

#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char* const kTerms =
    "TERMS AND CONDITIONS\n\n"
    "1. This program is licensed, not sold, for use by the firm named in the licence on the "
    "computers of its own premises.\n\n"
    "2. The firm keeps its own books. Take a backup of every company daily and keep the backups "
    "away from the computer; the supplier is not liable for data lost through failure of "
    "equipment, power or storage.\n\n"
    "3. Figures, taxes and returns produced by the program are to be checked by the firm before "
    "they are filed with any authority.\n\n"
    "4. Support covers the use of the program as supplied. Changes made to the data files by "
    "other programs are outside its scope.\n\n"
    "5. The program and its report layouts may not be copied, resold or passed on to another "
    "firm without the supplier's written permission.";

// Takes the rectangle in twips and converts each of its four numbers to pixels; the parent owns
// the button.
QPushButton* Button(QWidget* parent, const char* name, const char* caption, QRect twips)
{
    auto* b = new QPushButton(QString::fromUtf8(caption), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(ToPixels(twips.x()), ToPixels(twips.y()), ToPixels(twips.width()),
                   ToPixels(twips.height()));
    return b;
}

} // namespace

frmAbout::frmAbout()
{
    setObjectName(QStringLiteral("frmAbout"));
    setFixedSize(ToPixels(6225), ToPixels(6630));
    SetCaption(QString()); // no title until the terms page has been opened once

    Label1 = new QLabel(QStringLiteral("Version"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(ToPixels(600), ToPixels(4560), ToPixels(1200), ToPixels(300));
    // __DATE__ is the day this source file was compiled, so the date shown moves only when this
    // file is built again.
    lblVersion = new QLabel(QStringLiteral("1.0 (%1)").arg(QStringLiteral(__DATE__)), this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setGeometry(ToPixels(1800), ToPixels(4560), ToPixels(3600), ToPixels(300));
    for (QLabel* l : {Label1, lblVersion}) {
        l->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
    }

    // The doubled ampersand shows as a single one on the button; one alone would mark the next
    // character as the shortcut key.
    Command1 = Button(this, "Command1", "Terms && Conditions", QRect(600, 5700, 2400, 450));
    cmdOK = Button(this, "cmdOK", "E&xit", QRect(3600, 5700, 2000, 450));

    // The frame starts at the top left corner, spans practically the whole box and fills its own
    // background, so the picture and the first page's controls do not show through it.
    Frame1 = new QGroupBox(QStringLiteral("Frame1"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(0, 0, ToPixels(6255), ToPixels(6615));
    Frame1->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(Frame1);
    Text1 = new QPlainTextEdit(QString::fromUtf8(kTerms), Frame1);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setReadOnly(true);
    layout->addWidget(Text1);
    trmclose = new QPushButton(QStringLiteral("&Close"), Frame1);
    trmclose->setObjectName(QStringLiteral("trmclose"));
    layout->addWidget(trmclose, 0, Qt::AlignRight);
    Frame1->hide();

    On(Command1).Click([this] { Command1_Click(); });
    On(trmclose).Click([this] { trmclose_Click(); });
    On(cmdOK).Click([this] { cmdOK_Click(); });
}

void frmAbout::Command1_Click()
{
    Frame1->show();
    Frame1->raise();
    // Command1, just clicked, now lies under the frame, so the focus moves to a button the user
    // can see.
    trmclose->setFocus();
    SetCaption(QStringLiteral("Terms & Conditions"));
}

void frmAbout::trmclose_Click()
{
    Frame1->hide();
    // The caption was empty until now; from the first return to the front page it stays "About us"
    // whenever the terms are closed.
    SetCaption(QStringLiteral("About us"));
}

void frmAbout::cmdOK_Click()
{
    Unload();
}

void frmAbout::paintEvent(QPaintEvent*)
{
    // Painted on the form itself, so the child labels, buttons and frame are drawn over the
    // picture.
    PaintTwillPicture(*this, ToPixels(900), ToPixels(1200), 32);
}

// Constructed during static initialisation, so the form is registered under its name before any
// menu leaf asks for it.
static const FormRegistration registration{"frmAbout", HooksOf<frmAbout>()};
