/*
 * Sets up one company file per test, opens it as the program's global CompanyConnection and
 * scripts the message boxes. The query helpers go through Db(), so they use whichever login is
 * current.
 */
#include "support/MastersFixture.h"

#include "platform/db/Connection.h"
#include "platform/ui/FormHost.h"
#include "shell/globals/Connections.h"
#include "shell/globals/Selectors.h"

#include <QPushButton>

namespace {
const QString Folder = QStringLiteral("ABC");
}

void MastersFixture::SetUp()
{
    ProgramFolderFixture::SetUp();
    MakeCompanyFile(Folder);
    CompanyConnection = OpenCompanyFile(Folder);
    // This is a global, so a key from an earlier test would otherwise carry over.
    HelpListKey.clear();
    boxes = std::make_unique<BoxScript>();
}

void MastersFixture::TearDown()
{
    // Forms go first, and their deferred deletes run, while the boxes and the connection they may
    // use still exist.
    FormHost::DestroyAll();
    ProcessEvents();
    boxes.reset();
    CompanyConnection.reset();
    ProgramFolderFixture::TearDown();
}

Connection& MastersFixture::Db()
{
    return *CompanyConnection;
}

void MastersFixture::LoginReadOnly()
{
    // Replaces the global connection, so Db() and the helpers read through this login from here
    // on.
    CompanyConnection = OpenCompanyFile(Folder, true);
}

std::shared_ptr<Connection> MastersFixture::OtherPc()
{
    return OpenCompanyFile(Folder);
}

QVariant MastersFixture::Value(const QString& sql, const QVariantList& params)
{
    return Db().Scalar(sql, params);
}

qlonglong MastersFixture::Count(const QString& sql, const QVariantList& params)
{
    return Db().Scalar(sql, params).toLongLong();
}

void MastersFixture::Exec(const QString& sql, const QVariantList& params)
{
    Db().Execute(sql, params);
}

QList<int> MastersFixture::EnabledButtons(QWidget& form)
{
    QList<int> enabled;
    // Numbers without a button on the form are skipped.
    for (int i = 0; i <= 11; ++i) {
        auto* button = form.findChild<QPushButton*>(QStringLiteral("cmd(%1)").arg(i));
        if (button && button->isEnabled())
            enabled << i;
    }
    return enabled;
}
