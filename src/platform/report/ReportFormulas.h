// The formula values of one run: each formula the report file declares, with its default text,
// replaced by what the form set through Formulas(i) as "Name='value'".
#pragma once
#include "platform/report/ReportDefinition.h"

#include <QHash>
#include <optional>

// Splits a formula setting: the name is the text before "=", the value everything between the
// first quote after "=" and the last quote (so a value holding a quote stands as it is). Without a
// quote the value is the trimmed text after "=". False when there is no "=" or no name.
bool SplitFormulaSetting(const QString& setting, QString* name, QString* value);

class ReportFormulaValues
{
public:
    explicit ReportFormulaValues(const ReportDefinition& definition);

    // Applies one slot of Formulas(i). An empty slot is ignored; a name the report file does not
    // declare, or a setting without "=", throws ReportError naming the file and the formula.
    void Apply(const QString& setting);

    std::optional<QString> Value(const QString& name) const;

private:
    QString m_fileName;
    QHash<QString, QString> m_values; // lower-case name -> text
};
