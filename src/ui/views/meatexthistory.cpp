/*
 * Shows what changed between stored revisions of one measurement. load_history() drops the
 * previous pieces and fetches the revision list from the user database. For each neighbouring
 * pair, it adds a header with the later revision's edit date, then three labels for every watched
 * field that differs. Every label goes through add_piece() into the inner content widget and is
 * kept in m_pieces for the next reload.
 */
#include "meatexthistory.h"

#include "userdb/d_measurement.h"
#include "userdb/ucontroller.h"
#include "userdb/udbproxy.h"

#include <QDateTime>
#include <QLabel>
#include <QVBoxLayout>

meatexthistory::meatexthistory(QWidget* parent)
    : QWidget(parent)
{
    auto* outer = new QVBoxLayout(this);
    m_content = new QWidget(this);
    m_content_layout = new QVBoxLayout(m_content);
    outer->addWidget(m_content);
}

void meatexthistory::add_piece(const QString& html)
{
    auto* l = new QLabel(html, m_content);
    l->setTextFormat(Qt::RichText);
    l->setWordWrap(true);
    m_content_layout->addWidget(l);
    m_pieces.append(l);
}

void meatexthistory::load_history(int measurement_id)
{
    // Old labels are hidden at once so they leave the layout, and are deleted later, once pending
    // events for them are done.
    for (QLabel* l : qAsConst(m_pieces)) {
        l->hide();
        l->deleteLater();
    }
    m_pieces.clear();

    const QList<d_measurement*> revisions = UDB()->get_measurement_history(measurement_id);
    // Fewer than two revisions leave no pair to compare, so the view stays empty.
    if (revisions.size() < 2)
        return;
    struct field
    {
        const char* key;
        QString label;
    };
    // Both ideal range bounds share one caption, so a change to both shows that caption twice.
    const field fields[] = {
        //% "Comment"
        {"comment_text", qtTrId("desktop_ui_measurement_comment")},
        //% "Ideal Range"
        {"idealrange_high", qtTrId("desktop_ui_measurement_user_range")},
        {"idealrange_low", qtTrId("desktop_ui_measurement_user_range")},
        //% "Operator Name"
        {"operator_name", qtTrId("desktop_ui_settings_operator_name")},
        //% "Time Taken"
        {"timestamp", qtTrId("desktop_ui_measurement_time_taken")},
        //% "Result Value"
        {"value", qtTrId("desktop_ui_measurement_result_value")},
    };
    auto bold = [](const QString& text) {
        return QStringLiteral("<b>") + text + QStringLiteral("</b><br>");
    };
    // Revisions are compared pairwise in list order. With three revisions, 0 is compared against
    // 1, then 1 against 2, and each pair is dated by its later revision.
    for (int i = 1; i < revisions.size(); ++i) {
        const d_measurement* prev = revisions.at(i - 1);
        const d_measurement* rev = revisions.at(i);
        const QDateTime when = QDateTime::fromSecsSinceEpoch(rev->get(QStringLiteral("revision_time")).toLongLong());
        //% "Edit Date: %a"
        QString header = qtTrId("desktop_ui_revision_th_rvtime");
        // The date goes in bold in place of %a in the translated text.
        header.replace(QStringLiteral("%a"), bold(when.toString(QStringLiteral("dd.MM.yyyy hh:mm"))));
        add_piece(header);
        for (const field& f : fields) {
            const QVariant before = prev->get(QLatin1String(f.key));
            const QVariant after = rev->get(QLatin1String(f.key));
            // QVariant equality decides; an unchanged field adds no labels.
            if (before == after)
                continue;
            //% "Changed %a"
            QString changed = qtTrId("desktop_ui_revision_tb_changed");
            changed.replace(QStringLiteral("%a"), bold(f.label.toHtmlEscaped()));
            //% "Previous Value: %a"
            QString was = qtTrId("desktop_ui_revision_tb_prevv");
            was.replace(QStringLiteral("%a"), bold(before.toString().toHtmlEscaped()));
            //% "New Value: %a"
            QString now = qtTrId("desktop_ui_revision_tb_newv");
            now.replace(QStringLiteral("%a"), bold(after.toString().toHtmlEscaped()));
            add_piece(changed);
            add_piece(was);
            add_piece(now);
        }
    }
}
