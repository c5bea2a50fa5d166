// The two ways a record-entry form walks its table. WholeTableNavigation keeps the key of the
// record shown and finds it again before every action (AllowLan), falling back on the first record
// when another PC deleted it; KeyListNavigation keeps only the key in the key box and opens on a
// new record. The protocol (RecordEntryForm) asks its navigation at each point where the two
// differ. Both read the table one key at a time through its index (RecordEntryTable's Find,
// EndKey, NeighbourKey), so no action costs more in a year of many rows than in a short one.
#pragma once

#include <QVariant>

class RecordEntryForm;
class RecordEntryTable;

class RecordNavigation
{
public:
    explicit RecordNavigation(RecordEntryForm& record) : m_record(record) {}
    virtual ~RecordNavigation() = default;
    RecordNavigation(const RecordNavigation&) = delete;
    RecordNavigation& operator=(const RecordNavigation&) = delete;

    // The key of the record shown; null when none is.
    virtual QVariant ShownKey() const = 0;
    // The load event. False when the table holds no row.
    virtual bool Load() = 0;
    // The re-read before showing, validating or reporting the shown record.
    virtual void BeforeUse() = 0;
    // Looks the shown key up again; true while the form's rows still hold it.
    virtual bool AllowLan() = 0;
    // Shows the record `step` keys on (-1 previous, +1 next), with the message at either end.
    virtual void Move(int step) = 0;
    virtual void MoveToEnd(bool last) = 0;
    virtual void Refresh() = 0;
    // The pick-list hand-back: shows the record of that key.
    virtual void Find(const QString& tag) = 0;
    // Shows the record of a key the table holds (as Table().Find returned it).
    virtual void Show(const QVariant& found) = 0;
    // After LoadRecord has shown a row.
    virtual void Shown() {}
    // After a stored save of `key`.
    virtual void Saved(const QVariant& key) = 0;
    // After the delete of the record of `key`.
    virtual void Deleted(const QVariant& key) = 0;
    // After Update or Delete found the shown record deleted by another PC (message shown).
    virtual void Gone() = 0;

protected:
    const RecordEntryTable& Table() const;

    RecordEntryForm& m_record;
};

class WholeTableNavigation final : public RecordNavigation
{
public:
    using RecordNavigation::RecordNavigation;

    QVariant ShownKey() const override { return m_shown; }
    bool Load() override;
    void BeforeUse() override { AllowLan(); }
    bool AllowLan() override;
    void Move(int step) override;
    void MoveToEnd(bool last) override;
    void Refresh() override;
    void Find(const QString& tag) override;
    void Show(const QVariant& found) override { ShowAt(found); }
    void Saved(const QVariant& key) override;
    void Deleted(const QVariant& key) override;
    void Gone() override;

private:
    void ShowAt(const QVariant& key);
    // The first record, or a new record when the form has no row.
    void ShowFirst();

    QVariant m_shown; // the key of the record shown, null when there is none
};

class KeyListNavigation final : public RecordNavigation
{
public:
    using RecordNavigation::RecordNavigation;

    QVariant ShownKey() const override;
    bool Load() override;
    void BeforeUse() override {}
    bool AllowLan() override;
    void Move(int step) override;
    void MoveToEnd(bool last) override;
    void Refresh() override;
    void Find(const QString& tag) override;
    void Show(const QVariant& found) override { ShowKey(found); }
    void Shown() override;
    void Saved(const QVariant&) override {}
    void Deleted(const QVariant& key) override;
    void Gone() override;

private:
    void ShowKey(const QVariant& key);
};
