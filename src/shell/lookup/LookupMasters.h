// The master forms that the pick-list dialog's New button opens, registered by form name beside
// each master (in the master's own .cpp, so that the registration is linked in with the form):
//
//     static const LookupMasterRegistration newFromLookup =
//         LookupMaster<frmAccountMaster>("frmAccountMaster");
#pragma once

#include "shell/lookup/KeyedRegistry.h"

#include <QString>
#include <functional>

class Form;

// Loads the master form of that name (when not loaded) and returns it.
using LookupMasterLoader = std::function<Form&()>;
// The loaders by form name; a master without one is not part of this build.
using LookupMasters = KeyedRegistry<LookupMasterLoader, struct LookupMastersTag>;

struct LookupMasterRegistration
{
    LookupMasterRegistration(const QString& formName, LookupMasterLoader loader)
    {
        LookupMasters::Register(formName, std::move(loader));
    }
};

template <class F> LookupMasterRegistration LookupMaster(const QString& formName)
{
    return {formName, []() -> Form& { return F::Get(); }};
}
