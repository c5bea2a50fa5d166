// A company data file with the few master tables the pick lists read, opened as the company
// connection, and a caller form whose hand-back methods record what they received.
#pragma once

#include "platform/db/Connection.h"
#include "platform/ui/Form.h"
#include "platform/ui/FormHost.h"
#include "shell/globals.h"
#include "shell/lookup/LookupCallback.h"
#include "shell/mainwindow/FormDirectory.h"
#include "support/FormDriver.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

// A form that asks for look-ups, as an entry form does.
class frmLookupCaller : public FormOf<frmLookupCaller>
{
public:
    frmLookupCaller();
    void FindRecord();
    void JumpToNextField();

    QLineEdit* txtCode;
    QLineEdit* txtName;
    QLineEdit* txtNext;
    QPushButton* cmdGetName;
    QStringList TagsReceived;
    int Skips = 0;
};

class LookupFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Every table and stored query the pick lists read, where the file does not have it yet.
    void CreateListedTables();
    // Accounts (code, name, group code).
    void AddAccounts(const QList<std::tuple<int, QString, QString>>& accounts);
    // Shows the dialog for a key, as a caller does.
    class frmHelp& OpenList(const QString& key);

    // Registers a hand-back for the test; the key's own hand-back comes back afterwards.
    void RegisterHandBack(const QString& key, LookupHandBack handBack);

    // Puts a master form in place for the test (none: the master is not in this build).
    void ReplaceMaster(const QString& form, std::optional<FormHooks> hooks);

    QTemporaryDir dir_;
    QList<std::pair<QString, std::optional<FormHooks>>> replacedMasters_;
    QList<std::pair<QString, std::optional<LookupHandBack>>> replaced_;
};
