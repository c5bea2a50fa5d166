// The open connections of the program, set by start-up and the company login and read everywhere.
#pragma once

#include <memory>

class Connection;

extern std::shared_ptr<Connection> CompanyConnection;     // the open company's data file
extern std::shared_ptr<Connection> CompanyListConnection; // dlf.Ruvo, open from start-up on
extern std::shared_ptr<Connection> LinkedPartyConnection; // companion program's party database
