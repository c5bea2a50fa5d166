-- The challan transfer file TT.Ruvo: the takas of despatched challans, carried to another company
-- by name (items, grades and shades), not by code.

CREATE TABLE tbl_LoomsChlTransferUtility (
    TempTableRowNo INTEGER,
    TakaNo TEXT,
    ItemName TEXT,
    Mtrs REAL,
    Wt REAL,
    Rate REAL,
    Amount REAL,
    Remarks TEXT,
    GradeName TEXT,
    DesignNo TEXT,
    ShadeName TEXT
);
