/*
 * Gives both navigations the table of the form they walk.
 */
#include "shell/forms/RecordNavigation.h"

#include "shell/forms/RecordEntryForm.h"

const RecordEntryTable& RecordNavigation::Table() const
{
    return m_record.Table();
}
