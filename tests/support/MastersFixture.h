// A fresh company opened as the logged-in company, with scripted message boxes, for driving the
// master forms from the keyboard.
#pragma once

#include "support/BoxScript.h"
#include "support/CompanyFixture.h"
#include "support/FormDriver.h"
#include "support/ProgramFolderFixture.h"

#include "platform/ui/FormHost.h"

#include <QVariant>
#include <memory>

class Connection;

class MastersFixture : public ProgramFolderFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    Connection& Db();
    // Opens the company as a "Read" login instead.
    void LoginReadOnly();
    // A second PC working on the same data file.
    std::shared_ptr<Connection> OtherPc();

    QVariant Value(const QString& sql, const QVariantList& params = {});
    qlonglong Count(const QString& sql, const QVariantList& params = {});
    void Exec(const QString& sql, const QVariantList& params = {});

    // The enabled record buttons of a record-entry form, as their indexes.
    static QList<int> EnabledButtons(QWidget& form);

    // The form shown as the menu leaves it: every open form closed first, then shown and active.
    template <class F> F& Open()
    {
        FormHost::DestroyAll();
        ProcessEvents();
        auto& form = F::Get();
        form.Show();
        Activate(form);
        return form;
    }

    std::unique_ptr<BoxScript> boxes;
};
