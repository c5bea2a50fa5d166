-- The current balance of every account, kept as the ledger is written, so an entry form shows an
-- account's balance by one look-up instead of summing the account's rows of the year.
--
-- One row per account that has ledger rows (an integer AccCode; no row once its last ledger row
-- is gone): how many rows it has, their debits less credits in whole paise, and how many of them
-- carry an amount that is not a whole number of paise, no number at all, or a number of a lakh
-- crore or more (whose paise, many rows of them, an integer could not hold). While OddRows is 0
-- the figure is exact; otherwise the balance is summed from the rows as before.
--
-- The triggers on tbl_TrnMan below are the one place that sees every write to it: entries, edits,
-- deletes of vouchers and bills, merges of accounts (AccCode rewritten), the year end and imports.
CREATE TABLE sys_AccountBalance (
    AccCode  INTEGER PRIMARY KEY,
    RowCount INTEGER NOT NULL DEFAULT 0,
    Paise    INTEGER NOT NULL DEFAULT 0,
    OddRows  INTEGER NOT NULL DEFAULT 0
);

-- Filled again from the rows whenever the schema is applied: an older file gets its balances, and
-- any drift is mended. This fragment's name sorts after masters.sql, whose placeholder rows of a
-- new file are written before the triggers exist.
DELETE FROM sys_AccountBalance;

INSERT INTO sys_AccountBalance (AccCode, RowCount, Paise, OddRows)
SELECT AccCode, count(*),
       sum(coalesce(CAST(round(Damt * 100) AS INTEGER), 0) -
           coalesce(CAST(round(Camt * 100) AS INTEGER), 0)),
       sum(CASE WHEN typeof(Damt) IN ('integer', 'real') AND round(Damt, 2) = Damt
                     AND abs(Damt) < 1e12
                     AND typeof(Camt) IN ('integer', 'real') AND round(Camt, 2) = Camt
                     AND abs(Camt) < 1e12
                THEN 0 ELSE 1 END)
FROM tbl_TrnMan
WHERE typeof(AccCode) = 'integer'
GROUP BY AccCode;

-- One change to the kept balances: a row of amounts Damt, Camt joining (Rows 1) or leaving (Rows
-- -1) account AccCode. The ledger's triggers write their rows here; the row of an account left
-- with no ledger rows goes.
CREATE VIEW sys_AccountBalanceChange AS
SELECT NULL AS AccCode, NULL AS Rows, NULL AS Damt, NULL AS Camt WHERE 0;

CREATE TRIGGER trg_AccountBalanceChange INSTEAD OF INSERT ON sys_AccountBalanceChange
WHEN typeof(NEW.AccCode) = 'integer'
BEGIN
    INSERT INTO sys_AccountBalance (AccCode, RowCount, Paise, OddRows)
    VALUES (NEW.AccCode, NEW.Rows,
            NEW.Rows * (coalesce(CAST(round(NEW.Damt * 100) AS INTEGER), 0) -
                        coalesce(CAST(round(NEW.Camt * 100) AS INTEGER), 0)),
            CASE WHEN typeof(NEW.Damt) IN ('integer', 'real') AND round(NEW.Damt, 2) = NEW.Damt
                      AND abs(NEW.Damt) < 1e12
                      AND typeof(NEW.Camt) IN ('integer', 'real') AND round(NEW.Camt, 2) = NEW.Camt
                      AND abs(NEW.Camt) < 1e12
                 THEN 0 ELSE NEW.Rows END)
    ON CONFLICT (AccCode) DO UPDATE SET RowCount = RowCount + excluded.RowCount,
                                        Paise = Paise + excluded.Paise,
                                        OddRows = OddRows + excluded.OddRows;
    DELETE FROM sys_AccountBalance WHERE AccCode = NEW.AccCode AND RowCount <= 0;
END;

CREATE TRIGGER trg_TrnMan_BalanceInsert AFTER INSERT ON tbl_TrnMan
BEGIN
    INSERT INTO sys_AccountBalanceChange VALUES (NEW.AccCode, 1, NEW.Damt, NEW.Camt);
END;

CREATE TRIGGER trg_TrnMan_BalanceDelete AFTER DELETE ON tbl_TrnMan
BEGIN
    INSERT INTO sys_AccountBalanceChange VALUES (OLD.AccCode, -1, OLD.Damt, OLD.Camt);
END;

-- An edited row leaves the account it was on and joins the one it is on now; a merge of accounts
-- moves rows this way.
CREATE TRIGGER trg_TrnMan_BalanceUpdate AFTER UPDATE OF AccCode, Damt, Camt ON tbl_TrnMan
BEGIN
    INSERT INTO sys_AccountBalanceChange VALUES (OLD.AccCode, -1, OLD.Damt, OLD.Camt);
    INSERT INTO sys_AccountBalanceChange VALUES (NEW.AccCode, 1, NEW.Damt, NEW.Camt);
END;
