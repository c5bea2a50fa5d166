// The two ways a record-entry form walks its table. WholeTableNavigation keeps the keys of the
// whole table and re-finds the shown key before every action (AllowLan); KeyListNavigation keeps
// only the key in the key box, reopens the key list before every move and opens on a new record.
// The protocol (RecordEntryForm) asks its navigation at each point where the two differ.
#pragma once

#include <QVariant>
#include <QVariantList>

class RecordEntryForm;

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
    // Reads the keys again; true while the shown key is among them.
    virtual bool AllowLan() = 0;
    // Shows the record `step` keys on (-1 previous, +1 next), with the message at either end.
    virtual void Move(int step) = 0;
    virtual void MoveToEnd(bool last) = 0;
    virtual void Refresh() = 0;
    // The pick-list hand-back: shows the record of that key.
    virtual void Find(const QString& tag) = 0;
    // After LoadRecord has shown a row.
    virtual void Shown() {}
    // After a stored save of `key`.
    virtual void Saved(const QVariant& key) = 0;
    // After the delete of the record that stood at `at` in the keys read before the delete.
    virtual void Deleted(int at) = 0;
    // After Update or Delete found the shown record deleted by another PC (message shown).
    virtual void Gone() = 0;

    int RowCount() const { return static_cast<int>(m_keys.size()); }
    int IndexOf(const QVariant& key) const;

protected:
    QVariant KeyAt(int position) const;
    void ReadKeys();

    RecordEntryForm& m_record;
    QVariantList m_keys; // the keys in the order of the moves, as last read
};

class WholeTableNavigation final : public RecordNavigation
{
public:
    using RecordNavigation::RecordNavigation;

    QVariant ShownKey() const override { return KeyAt(m_position); }
    bool Load() override;
    void BeforeUse() override { AllowLan(); }
    bool AllowLan() override;
    void Move(int step) override;
    void MoveToEnd(bool last) override;
    void Refresh() override;
    void Find(const QString& tag) override;
    void Saved(const QVariant& key) override;
    void Deleted(int at) override;
    void Gone() override;

private:
    void ShowAt(int position);

    int m_position = -1; // the row shown, -1 when there is none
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
    void Shown() override;
    void Saved(const QVariant&) override {}
    void Deleted(int at) override;
    void Gone() override;

private:
    void ShowKey(const QVariant& key);
};
