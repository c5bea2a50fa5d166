// The carton-wise yarn balance copied into its shared work table tbl_TempLoomsYarnCartonWiseBal,
// for the yarn stock and register reports and for year end. The fill takes the table's in-use
// flag (TempLoomsYarnCartonWiseBal) first and writes the whole table in one transaction of its own,
// so a reader sees either the last fill or this one, never a part.
#pragma once

class Connection;

// True unless another run holds the work table's flag.
bool IsYarnCartonWiseBalFree(Connection& connection);

// The rows alone, for a caller that holds the flag and has the transaction open (a report form
// whose run holds TempLoomsYarnCartonWiseBal from its fill until its report has run): empties the
// work table and writes one row per carton of qry_LoomsYarnCartonWiseBal numbered 1..n in the
// query's order, in one INSERT ... SELECT.
void WriteYarnCartonWiseBalRows(Connection& connection);

// Rebuilds the work table: one row per carton of qry_LoomsYarnCartonWiseBal numbered 1..n in the
// query's order, the Issue columns filled on the rows of cartons out of stock. False, with nothing
// written, when another run holds the flag. Must be called outside any open transaction.
bool FillYarnCartonWiseBalRows(Connection& connection);

// The same on the open company for a report form: a held flag shows "Report In Use. Please
// Retry..." and gives false, and the caller stops rather than print another run's rows.
bool FillYarnCartonWiseBal();
