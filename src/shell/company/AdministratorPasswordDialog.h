// Asks for the Administrator password of a company being created, typed twice, so that no company
// is ever stored with an empty one.
#pragma once

#include <QDialog>

class QLineEdit;

class AdministratorPasswordDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AdministratorPasswordDialog(QWidget* parent = nullptr);

    QString Password() const;

    void accept() override;

private:
    QLineEdit* txtPassword;
    QLineEdit* txtRetypePassword;
};
