-- The order book: orders taken from or placed with parties, one party and one item each, with the
-- quantity ordered and completed so far.
CREATE TABLE tbl_OrderBook (
    SrNo         INTEGER,
    OrderNo      TEXT,
    OrderDate    TEXT,
    PartyCode    INTEGER,
    ItemCode     INTEGER,
    TotalQty     REAL NOT NULL DEFAULT 0,
    CompletQty   REAL NOT NULL DEFAULT 0,
    Rate         REAL NOT NULL DEFAULT 0,
    ReceSendQty  REAL NOT NULL DEFAULT 0,
    Remarks      TEXT,
    OrderComplet TEXT DEFAULT 'NO'
);
CREATE INDEX idx_OrderBook_ItemCode ON tbl_OrderBook (ItemCode);
CREATE INDEX idx_OrderBook_PartyCode ON tbl_OrderBook (PartyCode);
