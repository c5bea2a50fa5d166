// The queries of a pick-list list: the load and the filter, with every value the user typed or a
// caller supplied as a bound parameter. The SQL text comes only from the catalogue.
#pragma once

#include "shell/lookup/HelpList.h"

#include <QVariantMap>

struct HelpQuery
{
    QString Sql;
    QVariantMap Parameters; // by name, colon included (":Filter")
};

// The like-pattern of "begins with the typed text": the text taken literally (its % and _ and the
// escape character escaped with \), followed by %.
QString LikePrefixPattern(const QString& typed);

// The list's load query. `values` holds the caller's parameters by name (without the colon); a
// missing or empty value binds as null.
HelpQuery HelpLoadQuery(const HelpList& list, const QVariantMap& values);

// The list's filter query for the typed text.
HelpQuery HelpFilterQuery(const HelpList& list, const QString& typed, const QVariantMap& values);

// Whether typing re-reads the list in a company of the given type.
bool HelpFilterRequeries(const HelpList& list, const QString& companyType);

// Whether every parameter the list needs before it can be read holds a value.
bool HelpParametersPresent(const HelpList& list, const QVariantMap& values);
