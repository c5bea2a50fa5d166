// The start-up routine: it prepares the user's formats, the company-list data source and
// connection, shows the company list inside the main window and puts the menus into the
// no-company state. It runs once when the process starts and again at every "&Change Companys".
#pragma once

void StartUp();

// Shows the company list form in the main window, focused and centred, with the menus disabled.
// The form is looked up by name ("frmCompanyMaster"); until it is part of the build the main
// window simply waits with its menus disabled.
void OpenCompanyMasterForm();
