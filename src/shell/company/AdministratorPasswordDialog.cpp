/*
 * Builds a modal-style form with two masked boxes and lets OK close it only when both hold the
 * same non-empty text. OK and Enter both end in accept(), which checks the boxes and either keeps
 * the dialog open or passes on to QDialog. The caller reads the text through Password()
 * afterwards.
 */
#include "shell/company/AdministratorPasswordDialog.h"

#include "platform/ui/MsgBox.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

AdministratorPasswordDialog::AdministratorPasswordDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AdministratorPasswordDialog"));
    setWindowTitle(QStringLiteral("Administrator Password"));

    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    txtRetypePassword = new QLineEdit(this);
    txtRetypePassword->setObjectName(QStringLiteral("txtRetypePassword"));
    txtRetypePassword->setEchoMode(QLineEdit::Password);

    auto* cmdOK = new QPushButton(QStringLiteral("&OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    auto* cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    connect(cmdOK, &QPushButton::clicked, this, &AdministratorPasswordDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &AdministratorPasswordDialog::reject);

    // Made without a parent: addLayout below hands this layout and the button row to the outer
    // one, which then owns them.
    auto* form = new QFormLayout;
    form->addRow(new QLabel(QStringLiteral("Password :"), this), txtPassword);
    form->addRow(new QLabel(QStringLiteral("Retype Password :"), this), txtRetypePassword);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(
        new QLabel(QStringLiteral("Administrator password of the new company"), this));
    layout->addLayout(form);
    layout->addLayout(buttons);
}

// Meaningful only after the dialog was accepted; after Cancel the box may still hold unchecked
// text.
QString AdministratorPasswordDialog::Password() const
{
    return txtPassword->text();
}

void AdministratorPasswordDialog::accept()
{
    // Emptiness is tested first, because two empty boxes would pass the comparison below.
    if (txtPassword->text().isEmpty()) {
        MsgBox(QStringLiteral("Administrator Password Not Entered..."), vbCritical,
               QStringLiteral("Company Master"));
        txtPassword->setFocus();
        return;
    }
    // The comparison is exact, with nothing trimmed: "Abc" and "abc" differ, as do "abc" and "abc
    // ".
    if (txtRetypePassword->text() != txtPassword->text()) {
        MsgBox(QStringLiteral("Password (Administrator) Mismatched..."), vbInformation,
               QStringLiteral("Company Password"));
        txtRetypePassword->setFocus();
        return;
    }
    QDialog::accept();
}
