/*
 * Builds three form pages of link buttons (manuals, web sites, video channels) behind a three-tab
 * bar. Each button stores a function that builds its address from the current link settings when
 * it is pressed, and open hands that address to the desktop. The FAQ button runs openBrivolaFAQ
 * instead. Only the first page starts visible, and every button is kept in m_buttons in the order
 * it was added.
 */
#include "fragsupport.h"

#include "app/linksettings.h"
#include "ui/cst_formwidget.h"
#include "ui/cst_tabbar.h"
#include "ui/dynamic_design.h"
#include "userdb/ucontroller.h"
#include "userdb/udbproxy.h"

#include <QAbstractButton>
#include <QDebug>
#include <QDesktopServices>
#include <QImage>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QString screen_title()
{
    //% "Support"
    return qtTrId("brivapp_frag_support_title");
}

// Path prefixes joined to the host settings, followed by each manual's file name.
const QString vexamet_manuals = QStringLiteral("/de/assets/upload/manuals/");
const QString brivola_manuals = QStringLiteral("/assets/website/download/manuals/");

// An address that is not set (or not https) opens nothing: there is no
// built-in host to fall back on.
void open(const QUrl& url, const QString& what)
{
    // An empty or invalid URL is only logged, with the button text naming what has no address.
    if (!url.isValid()) {
        qWarning().noquote() << "support: no address for" << what << "(set its support/* setting)";
        return;
    }
    // The address goes through its string form and is parsed again in tolerant mode before the
    // desktop opens it.
    QDesktopServices::openUrl(QUrl(url.toString(), QUrl::TolerantMode));
}

std::function<QUrl()> host_target(QString linksettings::*host, const QString& path)
{
    // The member pointer is read through linksettings::current() at each press, so a changed host
    // setting takes effect without rebuilding the screen.
    return [host, path] { return linksettings::support_url(linksettings::current().*host, path); };
}

std::function<QUrl()> channel_target(QString linksettings::*id, const QString& page)
{
    // Channels work the same way: the channel id setting and a page pattern with a %1 place go to
    // channel_url at press time.
    return [id, page] { return linksettings::channel_url(linksettings::current().*id, page); };
}

} // namespace

fragsupport::fragsupport(QWidget* parent, fragmentcontroller* controller)
    : uifragment(parent, controller, fc_support, screen_title())
{
    // Page 0 holds the manuals, 1 the web sites and 2 the channels; the tab items below use the
    // same indices.
    for (int i = 0; i < 3; ++i)
        m_pages << new cst_formwidget(QString(), false);
    cst_formwidget* manuals = m_pages.at(0);
    cst_formwidget* web = m_pages.at(1);
    cst_formwidget* videos = m_pages.at(2);
    // Adds a fixed gap in pixels between groups on one page.
    auto space = [](cst_formwidget* page, int px) { page->get_inner_layout()->addSpacing(px); };

    //% "Vexamet User Manuals"
    add_heading(manuals, qtTrId("desktop_ui_support_manuals_vx"));
    const QString vx = vexamet_manuals;
    // Buttons land in m_buttons in creation order. Positions 0 to 7 are the manuals, 8 to 11 the
    // web buttons with the FAQ at 10, and 12 to 14 the channels.
    add_button(manuals, QStringLiteral(":/flags/flags/en"), QStringLiteral("Instruction Manual (English)"),
               host_target(&linksettings::vexamet_host, vx + QStringLiteral("VXmanualGB.pdf")));
    add_button(manuals, QStringLiteral(":/flags/flags/de"), QStringLiteral("Gebrauchsanweisung (German)"),
               host_target(&linksettings::vexamet_host, vx + QStringLiteral("VXmanualD.pdf")));
    add_button(manuals, QStringLiteral(":/flags/flags/es"), QStringLiteral("Manual de instrucciones (Spanish)"),
               host_target(&linksettings::vexamet_host, vx + QStringLiteral("VXmanualES.pdf")));
    add_button(manuals, QStringLiteral(":/flags/flags/fr"), QStringLiteral("Mode d'emploi (French)"),
               host_target(&linksettings::vexamet_host, vx + QStringLiteral("VXmanualFR.pdf")));
    space(manuals, 24);
    //% "Brivola User Manuals"
    add_heading(manuals, qtTrId("desktop_ui_support_manuals_brivola"));
    const QString bv = brivola_manuals;
    add_button(manuals, QStringLiteral("um_flags_gbfresdeit"), QStringLiteral("EN / FR / ES / DE / IT"),
               host_target(&linksettings::brivola_host, bv + QStringLiteral("brivola_manual_gb-fr-e-d-i.pdf")));
    add_button(manuals, QStringLiteral("um_flags_gbgrcnhe"), QStringLiteral("EN / GR / CN / HEB"),
               host_target(&linksettings::brivola_host, bv + QStringLiteral("brivola_manual_gb-gr-cn-he-ar.pdf")));
    add_button(manuals, QStringLiteral("um_flags_gbnldktrru"), QStringLiteral("EN / NL / DK / TR / RUS"),
               host_target(&linksettings::brivola_host, bv + QStringLiteral("brivola_manual_gb-nl-dk-tr-rus.pdf")));
    space(manuals, 24);
    //% "Morlent Pro User Manual"
    add_heading(manuals, qtTrId("desktop_ui_support_manuals_morlent"));
    add_button(manuals, QStringLiteral("um_flags_gbfresdeit"), QStringLiteral("EN / FR / ES / DE / IT"),
               host_target(&linksettings::morlent_file_host, QStringLiteral("/manuals/Morlent_Manual_A5.pdf")));
    space(manuals, 12);

    //% "Vexamet Web"
    add_heading(web, qtTrId("desktop_ui_support_manuals_vx_head"));
    //% "Vexamet Website"
    add_button(web, QStringLiteral("web"), qtTrId("desktop_ui_support_manuals_vx_btn"),
               host_target(&linksettings::vexamet_host, QStringLiteral("/")));
    space(web, 24);
    //% "Brivola Web"
    add_heading(web, qtTrId("desktop_ui_support_manuals_pool_head"));
    //% "Brivola Website"
    add_button(web, QStringLiteral("web"), qtTrId("desktop_ui_support_manuals_brivola_btn"),
               host_target(&linksettings::brivola_host, QString()));
    //% "Brivola FAQ"
    QAbstractButton* faq = add_button(web, QStringLiteral("web"), qtTrId("desktop_ui_support_manual_brivola_faqbtn"));
    connect(faq, &QAbstractButton::released, this, &fragsupport::openBrivolaFAQ);
    space(web, 24);
    //% "Morlent Pro Web"
    add_heading(web, qtTrId("desktop_ui_support_manuals_morlent_head"));
    //% "Morlent Pro Website"
    add_button(web, QStringLiteral("web"), qtTrId("desktop_ui_support_manuals_morlent_btn"),
               host_target(&linksettings::morlent_web_host, QStringLiteral("/en/")));
    space(web, 12);

    //% "Youtube Channels"
    add_heading(videos, qtTrId("desktop_ui_support_manuals_yt_head"));
    space(videos, 12);
    //% "Vexamet Channel"
    add_button(videos, QStringLiteral("youtube"), qtTrId("desktop_ui_support_manuals_yt_vexamet"),
               channel_target(&linksettings::youtube_vexamet, QStringLiteral("user/%1/videos")));
    space(videos, 24);
    //% "Brivola Channel"
    add_button(videos, QStringLiteral("youtube"), qtTrId("desktop_ui_support_manuals_yt_brivola"),
               channel_target(&linksettings::youtube_brivola, QStringLiteral("channel/%1")));
    space(videos, 24);
    //% "Morlent Channel"
    add_button(videos, QStringLiteral("youtube"), qtTrId("desktop_ui_support_manuals_yt_morlent"),
               channel_target(&linksettings::youtube_morlent, QStringLiteral("channel/%1")));
    space(videos, 12);

    m_tabs = new cst_tabbar({cst_tabbar_tab_item(0, QStringLiteral("manual"), QString(), manuals),
                             cst_tabbar_tab_item(1, QStringLiteral("web"), QString(), web),
                             cst_tabbar_tab_item(2, QStringLiteral("youtube"), QString(), videos)});
    auto* body = static_cast<QVBoxLayout*>(getBody()->layout());
    body->addWidget(m_tabs);
    // The pages follow the tab bar in the body; hiding the web and channel pages leaves the
    // manuals showing first.
    for (cst_formwidget* page : qAsConst(m_pages))
        body->addWidget(page);
    web->hide();
    videos->hide();
    body->addStretch(1);
}

void fragsupport::add_heading(cst_formwidget* page, const QString& text)
{
    page->addSingleWidget(new QLabel(text), 0, Qt::AlignHCenter);
    page->addRowBreak();
}

QAbstractButton* fragsupport::add_button(cst_formwidget* page, const QString& icon, const QString& text)
{
    QAbstractButton* button = dynamic_design::mkIconButton(dyn_btn_m, icon, true);
    // flags and flag strips are small bitmaps of the flag set: drawn at their
    // own size, since any scaling blurs them
    const QImage image(dynamic_design::image_name_to_path(icon));
    // A flag strip wider than it is tall, say 96×32, gets an icon size of exactly 96×32. Square
    // images keep the button's icon size, and so do images that fail to load, since their size is
    // 0×0.
    if (image.width() != image.height())
        button->setIconSize(image.size());
    button->setText(text);
    page->addSingleWidget(button, 0, Qt::Alignment());
    m_buttons << button;
    return button;
}

QAbstractButton* fragsupport::add_button(cst_formwidget* page, const QString& icon, const QString& text,
                                         const std::function<QUrl()>& target)
{
    QAbstractButton* button = add_button(page, icon, text);
    // The button is the connection's context, so the connection goes away with the button. The
    // lambda keeps its own copies of the target and the text, and the text names the button in the
    // warning.
    connect(
        button, &QAbstractButton::released, button, [target, text] { open(target(), text); },
        Qt::DirectConnection);
    return button;
}

void fragsupport::openBrivolaFAQ()
{
    QString path = QStringLiteral("/%C1/faq/");
    const QString code = ucontroller::get_language_code(UDB()->get_application_language());
    // only these pages exist in the language; every other one reads the English page
    QString segment = QStringLiteral("gb-us");
    for (const char* own : {"de", "es", "fr"}) {
        if (code == QLatin1String(own)) {
            segment = code;
            break;
        }
    }
    path.replace(QStringLiteral("%C1"), segment);
    // Like the stored targets, the host is read at each call; an invalid result is only logged by
    // open.
    open(linksettings::support_url(linksettings::current().brivola_host, path), QStringLiteral("Brivola FAQ"));
}
