/*
 * Builds the framed groups of date pickers, option buttons and push buttons that report forms are
 * put together from, and prepares the settings and handlers that go with them. Each frame builder
 * creates its widgets under a new group box and hands them back through the caller's pointer
 * slots, while the group box belongs to its Qt parent. The pickers from DateFrame can then go to
 * PeriodReportOptions, and the option and button from OptionAndButtonFrame to
 * SelectivePartyButton.
 */
#include "finreports/FinReportControls.h"

#include "platform/ui/DTPicker.h"
#include "platform/ui/Form.h"
#include "platform/ui/NamedWidget.h"
#include "shell/lookup/frmMultipleSelection.h"
#include "shell/reporting/ReportForm.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>

QGroupBox* DateFrame(QWidget* parent, const QString& caption, DTPicker** from, DTPicker** to,
                     const QString& toLabel)
{
    auto* frame = new QGroupBox(caption, parent);
    auto* layout = new QFormLayout(frame);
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

// Auto-default is turned off on the button so that Enter in a dialog does not press it.
QGroupBox* OptionAndButtonFrame(QWidget* parent, const QString& frameName, const QString& caption,
                                QRadioButton** option, const QString& optionName,
                                const QString& optionCaption, QPushButton** button,
                                const QString& buttonName, const QString& buttonCaption)
{
    auto* frame = new QGroupBox(caption, parent);
    frame->setObjectName(frameName);
    auto* layout = new QHBoxLayout(frame);
    *option = Named<QRadioButton>(frame, optionName);
    (*option)->setText(optionCaption);
    *button = Named<QPushButton>(frame, buttonName);
    (*button)->setText(buttonCaption);
    (*button)->setAutoDefault(false);
    layout->addWidget(*option);
    layout->addWidget(*button);
    return frame;
}

QGroupBox* OptionsFrame(QWidget* parent, const QString& caption,
                        std::initializer_list<std::pair<QRadioButton**, const char*>> options,
                        std::initializer_list<const char*> captions)
{
    auto* frame = new QGroupBox(caption, parent);
    auto* layout = new QHBoxLayout(frame);
    // Captions are matched to options by position, so `captions` needs an entry for each option;
    // the iterator is not compared with its end.
    auto text = captions.begin();
    for (const auto& [slot, name] : options) {
        *slot = Named<QRadioButton>(frame, QString::fromLatin1(name));
        (*slot)->setText(QString::fromLatin1(*text++));
        layout->addWidget(*slot);
    }
    return frame;
}

ReportFormOptions PeriodReportOptions(DTPicker* from, DTPicker* to, const QString& workTableFlag)
{
    ReportFormOptions options;
    options.WorkTableFlag = workTableFlag;
    options.OnlineCaption = QStringLiteral("&Online Editing");
    // The options carry the pickers themselves, not their dates, so the pickers must outlive the
    // options.
    options.From = from;
    options.To = to;
    options.ToBeforeFrom = QStringLiteral("(To Date) cannot be Lesser than (From Date)...");
    return options;
}

void SelectivePartyButton(Form& form, QRadioButton* allParties, QPushButton* select)
{
    // Focus alone clears the option, so tabbing to the button is enough. ClearOption does it
    // because a checked exclusive radio button ignores a plain setChecked(false).
    form.On(select).GotFocus([allParties] { ClearOption(allParties); }).Click([] {
        frmMultipleSelection::ShowDialog();
    });
}
