-- The current balance of every account, kept as the ledger is written, so an entry form shows an
-- account's balance by one look-up instead of summing the account's rows of the year.
--
-- One row per account that has ledger rows (an integer AccCode; no row once its last ledger row
-- is gone): how many rows it has, their debits less credits in whole paise, and how many of them
-- carry an amount that is not a whole number of paise, no number at all, or a number of a lakh
-- crore or more (whose paise, many rows of them, an integer could not hold). While OddRows is 0
-- the figure is exact; otherwise the balance is summed from the rows as before.
--
-- The triggers below are the one place that sees every write to tbl_TrnMan: entries, edits,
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
       sum(CASE WHEN typeof(Damt) IN ('integer', 'real') AND round(Damt, 2) = Damt AND abs(Damt) < 1e12
                 AND typeof(Camt) IN ('integer', 'real') AND round(Camt, 2) = Camt AND abs(Camt) < 1e12
                THEN 0 ELSE 1 END)
FROM tbl_TrnMan
WHERE typeof(AccCode) = 'integer'
GROUP BY AccCode;

CREATE TRIGGER trg_TrnMan_BalanceInsert AFTER INSERT ON tbl_TrnMan
WHEN typeof(NEW.AccCode) = 'integer'
BEGIN
    INSERT INTO sys_AccountBalance (AccCode, RowCount, Paise, OddRows)
    VALUES (NEW.AccCode, 1,
            coalesce(CAST(round(NEW.Damt * 100) AS INTEGER), 0) -
                coalesce(CAST(round(NEW.Camt * 100) AS INTEGER), 0),
            CASE WHEN typeof(NEW.Damt) IN ('integer', 'real') AND round(NEW.Damt, 2) = NEW.Damt AND abs(NEW.Damt) < 1e12
                      AND typeof(NEW.Camt) IN ('integer', 'real') AND round(NEW.Camt, 2) = NEW.Camt AND abs(NEW.Camt) < 1e12
                 THEN 0 ELSE 1 END)
    ON CONFLICT (AccCode) DO UPDATE SET RowCount = RowCount + 1,
                                        Paise = Paise + excluded.Paise,
                                        OddRows = OddRows + excluded.OddRows;
END;

CREATE TRIGGER trg_TrnMan_BalanceDelete AFTER DELETE ON tbl_TrnMan
WHEN typeof(OLD.AccCode) = 'integer'
BEGIN
    UPDATE sys_AccountBalance
    SET RowCount = RowCount - 1,
        Paise = Paise - (coalesce(CAST(round(OLD.Damt * 100) AS INTEGER), 0) -
                         coalesce(CAST(round(OLD.Camt * 100) AS INTEGER), 0)),
        OddRows = OddRows -
                  CASE WHEN typeof(OLD.Damt) IN ('integer', 'real') AND round(OLD.Damt, 2) = OLD.Damt AND abs(OLD.Damt) < 1e12
                            AND typeof(OLD.Camt) IN ('integer', 'real') AND round(OLD.Camt, 2) = OLD.Camt AND abs(OLD.Camt) < 1e12
                       THEN 0 ELSE 1 END
    WHERE AccCode = OLD.AccCode;
    DELETE FROM sys_AccountBalance WHERE AccCode = OLD.AccCode AND RowCount <= 0;
END;

-- An edited row leaves the account it was on (as a delete) and joins the one it is on now (as an
-- insert); a merge of accounts moves rows this way.
CREATE TRIGGER trg_TrnMan_BalanceUpdateLeave AFTER UPDATE OF AccCode, Damt, Camt ON tbl_TrnMan
WHEN typeof(OLD.AccCode) = 'integer'
BEGIN
    UPDATE sys_AccountBalance
    SET RowCount = RowCount - 1,
        Paise = Paise - (coalesce(CAST(round(OLD.Damt * 100) AS INTEGER), 0) -
                         coalesce(CAST(round(OLD.Camt * 100) AS INTEGER), 0)),
        OddRows = OddRows -
                  CASE WHEN typeof(OLD.Damt) IN ('integer', 'real') AND round(OLD.Damt, 2) = OLD.Damt AND abs(OLD.Damt) < 1e12
                            AND typeof(OLD.Camt) IN ('integer', 'real') AND round(OLD.Camt, 2) = OLD.Camt AND abs(OLD.Camt) < 1e12
                       THEN 0 ELSE 1 END
    WHERE AccCode = OLD.AccCode;
    DELETE FROM sys_AccountBalance WHERE AccCode = OLD.AccCode AND RowCount <= 0;
END;

CREATE TRIGGER trg_TrnMan_BalanceUpdateJoin AFTER UPDATE OF AccCode, Damt, Camt ON tbl_TrnMan
WHEN typeof(NEW.AccCode) = 'integer'
BEGIN
    INSERT INTO sys_AccountBalance (AccCode, RowCount, Paise, OddRows)
    VALUES (NEW.AccCode, 1,
            coalesce(CAST(round(NEW.Damt * 100) AS INTEGER), 0) -
                coalesce(CAST(round(NEW.Camt * 100) AS INTEGER), 0),
            CASE WHEN typeof(NEW.Damt) IN ('integer', 'real') AND round(NEW.Damt, 2) = NEW.Damt AND abs(NEW.Damt) < 1e12
                      AND typeof(NEW.Camt) IN ('integer', 'real') AND round(NEW.Camt, 2) = NEW.Camt AND abs(NEW.Camt) < 1e12
                 THEN 0 ELSE 1 END)
    ON CONFLICT (AccCode) DO UPDATE SET RowCount = RowCount + 1,
                                        Paise = Paise + excluded.Paise,
                                        OddRows = OddRows + excluded.OddRows;
END;
