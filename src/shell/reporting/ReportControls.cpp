/*
 * Builds the framed controls of report forms and supplies the date checks and period options that
 * go with them. The frame builders share Framed and then give the frame its layout, which the
 * functions adding controls to it later rely on. Controls come back as return values or through
 * the caller's pointer slots, while their Qt parent owns them. The date checks only append to the
 * message, so a message still empty after them means the dates passed.
 */
#include "shell/reporting/ReportControls.h"

#include "platform/system/RegionalFormats.h"
#include "platform/ui/DTPicker.h"
#include "platform/ui/Form.h"
#include "platform/ui/NamedWidget.h"
#include "platform/ui/OptionButton.h"
#include "shell/globals/Company.h"
#include "shell/globals/Results.h"
#include "shell/helpers/NameBox.h"
#include "shell/lookup/frmMultipleSelection.h"
#include "shell/reporting/ReportForm.h"

#include <QButtonGroup>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Leaves the frame without a layout, so each caller must set the one its controls need before
// anything is added through frame->layout().
QGroupBox* Framed(QWidget* parent, QLayout* into, const QString& caption, const QString& name)
{
    auto* frame = new QGroupBox(caption, parent);
    if (!name.isEmpty())
        frame->setObjectName(name);
    if (into)
        into->addWidget(frame);
    return frame;
}

} // namespace

QLabel* TitleLabel(QWidget* form, QLayout* into, const QString& text)
{
    auto* title = new QLabel(text, form);
    title->setObjectName(QStringLiteral("lblTitle"));
    if (into)
        into->addWidget(title);
    return title;
}

QGroupBox* Frame(QWidget* parent, QLayout* into, const QString& caption, const QString& name)
{
    QGroupBox* frame = Framed(parent, into, caption, name);
    new QVBoxLayout(frame);
    return frame;
}

QGroupBox* RowFrame(QWidget* parent, QLayout* into, const QString& caption, const QString& name)
{
    QGroupBox* frame = Framed(parent, into, caption, name);
    new QHBoxLayout(frame);
    return frame;
}

QRadioButton* Option(QGroupBox* frame, const QString& name, const QString& caption)
{
    auto* option = new OptionButton(caption, frame);
    option->setObjectName(name);
    frame->layout()->addWidget(option);
    return option;
}

QGroupBox* OptionsFrame(QWidget* parent, QLayout* into, const QString& caption,
                        std::initializer_list<OptionItem> options, const QString& name)
{
    QGroupBox* frame = RowFrame(parent, into, caption, name);
    // Each Slot is written without a test, so it must point at a real pointer. The buttons stand
    // in the order of the list.
    for (const OptionItem& item : options)
        *item.Slot =
            Option(frame, QString::fromLatin1(item.Name), QString::fromLatin1(item.Caption));
    return frame;
}

QGroupBox* DateFrame(QWidget* parent, QLayout* into, const QString& caption, DTPicker** from,
                     DTPicker** to, const QString& toLabel)
{
    QGroupBox* frame = Framed(parent, into, caption, {});
    auto* layout = new QFormLayout(frame);
    // A date left out gets neither picker nor row, and there is no slot to write.
    if (from) {
        *from = Named<DTPicker>(frame, QStringLiteral("dtFrom"));
        layout->addRow(QStringLiteral("From :"), *from);
    }
    if (to) {
        *to = Named<DTPicker>(frame, QStringLiteral("dtTo"));
        layout->addRow(toLabel, *to);
    }
    return frame;
}

QGroupBox* RowsFrame(QWidget* parent, QLayout* into, const QString& caption, const QString& name)
{
    QGroupBox* frame = Framed(parent, into, caption, name);
    new QFormLayout(frame);
    return frame;
}

void PickRows(QGroupBox* frame, const PickRowBoxes& boxes)
{
    // The cast is unchecked: the frame must carry a QFormLayout, as one from RowsFrame does. A
    // frame from Frame or RowFrame has a box layout and must not be passed here.
    auto* rows = static_cast<QFormLayout*>(frame->layout());
    QLineEdit* code = Named<QLineEdit>(frame, QString::fromLatin1(boxes.CodeName));
    code->setReadOnly(true);
    QLineEdit* name = Named<QLineEdit>(frame, QString::fromLatin1(boxes.NameName));
    name->setReadOnly(true);
    ShowWholeNames(name);
    QPushButton* select = Named<QPushButton>(frame, QString::fromLatin1(boxes.SelectName));
    select->setText(QStringLiteral("..."));
    // Without this, Enter pressed in a dialog could click the button instead of the dialog's
    // default one.
    select->setAutoDefault(false);
    auto* nameRow = new QHBoxLayout;
    // The stretch of 1 gives the name box the width the buttons leave over.
    nameRow->addWidget(name, 1);
    nameRow->addWidget(select);
    if (boxes.Clear) {
        QPushButton* clear = Named<QPushButton>(frame, QString::fromLatin1(boxes.ClearName));
        clear->setText(QStringLiteral("Clear"));
        clear->setAutoDefault(false);
        nameRow->addWidget(clear);
        *boxes.Clear = clear;
    }
    rows->addRow(QStringLiteral("Code :"), code);
    rows->addRow(QStringLiteral("Name :"), nameRow);
    *boxes.Code = code;
    *boxes.Name = name;
    *boxes.Select = select;
}

void HideDate(DTPicker* date)
{
    date->hide();
    // Hiding the picker alone would leave its caption standing; hiding the form row takes both.
    // Under a parent with another kind of layout only the picker is hidden.
    if (auto* form = qobject_cast<QFormLayout*>(date->parentWidget()->layout()))
        form->setRowVisible(date, false);
}

DTPicker* DatePicker(QGroupBox* frame, const QString& name, const QString& caption)
{
    auto* row = new QWidget(frame);
    auto* line = new QHBoxLayout(row);
    // The row widget is only a holder, so its own margins would indent the picker against the
    // frame's other controls.
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(new QLabel(caption, row));
    auto* picker = Named<DTPicker>(row, name);
    line->addWidget(picker, 1);
    frame->layout()->addWidget(row);
    return picker;
}

QGroupBox* OptionAndSelectFrame(QWidget* parent, QLayout* into, const QString& name,
                                const QString& caption, const OptionAndSelect& controls)
{
    QGroupBox* frame = RowFrame(parent, into, caption, name);
    *controls.Option = Option(frame, QString::fromLatin1(controls.OptionName),
                              QString::fromLatin1(controls.OptionCaption));
    QPushButton* select = Named<QPushButton>(frame, QString::fromLatin1(controls.SelectName));
    select->setText(QString::fromLatin1(controls.SelectCaption));
    select->setAutoDefault(false);
    frame->layout()->addWidget(select);
    *controls.Select = select;
    return frame;
}

void SelectButton(Form& form, QRadioButton* all, QPushButton* select)
{
    // The option is cleared before the dialog is shown, so it is already off whatever is picked
    // there. The lambda keeps the bare pointer, so the option must live as long as the button can
    // be clicked.
    form.On(select).Click([all] {
        ClearOption(all);
        frmMultipleSelection::ShowDialog();
    });
}

void ClearOption(QRadioButton* option)
{
    // An option of a button group is held by the group's exclusivity, not its own.
    if (QButtonGroup* group = option->group()) {
        // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for
        // the one call and then put back as it was, which leaves a non-exclusive group
        // non-exclusive.
        const bool exclusive = group->exclusive();
        group->setExclusive(false);
        option->setChecked(false);
        group->setExclusive(exclusive);
        return;
    }
    // Outside a group, a radio button is exclusive with its siblings under the same parent and
    // refuses to be unchecked in the same way, so its own flag is lifted and restored.
    const bool exclusive = option->autoExclusive();
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(exclusive);
}

void DisableAndClear(QRadioButton* option)
{
    // Disabling does not uncheck an option, so the value has to be cleared as well.
    option->setEnabled(false);
    ClearOption(option);
}

ReportFormOptions PeriodReportOptions(DTPicker* from, DTPicker* to, PeriodCheck check,
                                      const QString& workTableFlag)
{
    ReportFormOptions options;
    options.WorkTableFlag = workTableFlag;
    options.OnlineCaption = QStringLiteral("&Online Editing");
    // Having a period makes ReportForm set both pickers to the year on load and check them before
    // a run.
    options.Period = ReportPeriod(from, to, check);
    // Carries no line break, because ReportForm::ValidateReport adds MsgLineBreak after it.
    options.ToBeforeFrom = QStringLiteral("(To Date) cannot be Lesser than (From Date)...");
    return options;
}

QDate TodayNotBeforeTheYear()
{
    // The later of the two dates wins: with a year starting 1 April, 20 March before it gives 1
    // April, and 5 May in it gives 5 May.
    return std::max(QDate::currentDate(), YearStartDate);
}

void CheckDatesInYear(QString& message, const QDate& from, const QDate& to)
{
    // Both ends belong to the year: its first and last days pass.
    const auto outside = [](const QDate& d) { return d < YearStartDate || d > YearEndDate; };
    if (outside(from))
        message += QStringLiteral("Date (From) Out Of Range...") + MsgLineBreak;
    // Tested apart from the From date, so one call can report both.
    if (outside(to))
        message += QStringLiteral("Date (To) Out Of Range...") + MsgLineBreak;
}

void CheckDateOrder(QString& message, const QDate& from, const QDate& to, bool lineBreak)
{
    // Equal dates pass, as a period of one day.
    if (to < from)
        message += QStringLiteral("(To Date) cannot be Lesser than (From Date)...") +
                   (lineBreak ? MsgLineBreak : QString());
}

QString PeriodText(const QDate& from, const QDate& to)
{
    // Both dates go in by one arg call, so text put in for the first is not searched for place
    // markers.
    return QStringLiteral("From %1 to %2").arg(FormatDate(from), FormatDate(to));
}
