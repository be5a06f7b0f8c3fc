// The widget makers of dynamic_design: standard controls in the design's look.
#include "ui/cst_iconlabel.h"
#include "ui/cst_toolbutton.h"
#include "ui/design.h"
#include "ui/dynamic_design.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

// Falls back to 1.0 when no dynamic_design exists yet, so the makers work before the window is
// measured.
double pixel_ratio()
{
    const dynamic_design* dd = dynamic_design::instance();
    return dd ? dd->screenDPI() : 1.0;
}

enum class scaling { width, height, square };

void scale_onto(QLabel* label, const QString& path, unsigned int size, scaling how)
{
    if (size == 0)
        return;
    const double r = pixel_ratio();
    QPixmap pixmap(path);
    pixmap.setDevicePixelRatio(r);
    // The target is in device pixels: an edge of 32 at ratio 2 scales to 64, which shows as 32
    // logical pixels.
    const int target = int(size * r);
    switch (how) {
    // Width and height scaling use the fast transformation. The square case scales smoothly and
    // keeps the aspect ratio, so a non-square image fits inside the edge.
    case scaling::width: pixmap = pixmap.scaledToWidth(target, Qt::FastTransformation); break;
    case scaling::height: pixmap = pixmap.scaledToHeight(target, Qt::FastTransformation); break;
    case scaling::square:
        pixmap = pixmap.scaled(target, target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        break;
    }
    // The ratio is set again on the result so the label draws it at logical size.
    pixmap.setDevicePixelRatio(r);
    label->setPixmap(pixmap);
}

// The image in the dimmed colour of disabled buttons: the glyph's shape (its
// alpha, with its soft edge) in that one colour.
QPixmap dimmed(const QString& path)
{
    // Converting to non-premultiplied ARGB32 makes each pixel one QRgb on its scan line, so the
    // colour channels can be replaced without touching alpha.
    QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
    const QRgb ink = design::fcolor_disabled.rgb();
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgba(qRed(ink), qGreen(ink), qBlue(ink), qAlpha(line[x]));
    }
    return QPixmap::fromImage(image);
}

// the button font: sizes XS to L take fonts 5 to 8, anything else 7
QFont button_font(dyn_buttonsize size)
{
    return dynamic_design::get_font(dynamic_design::get_button_font_size(size));
}

} // namespace

// The style's own disabled icon keeps a light glyph light; a disabled button
// shows the dimmed one instead. A button icon is read from its file once:
// making the icon reads and decodes the image, and a long list of rows would
// do that for every button.
QIcon dynamic_design::button_icon(const QString& path)
{
    // A function-local cache keyed by the full path and never emptied; a missing file or an empty
    // path is cached too, without the dimmed picture.
    static QHash<QString, QIcon> icons;
    auto it = icons.constFind(path);
    if (it == icons.constEnd()) {
        QIcon icon(path);
        // Only a real image gets the dimmed disabled picture, since dimmed() reads the same path
        // again.
        if (!path.isEmpty() && !icon.isNull())
            icon.addPixmap(dimmed(path), QIcon::Disabled);
        it = icons.insert(path, icon);
    }
    return *it;
}

void dynamic_design::setLabelImageScaleW(QLabel* label, const QString& path, unsigned int width)
{
    scale_onto(label, path, width, scaling::width);
}

void dynamic_design::setLabelImageScaleH(QLabel* label, const QString& path, unsigned int height)
{
    scale_onto(label, path, height, scaling::height);
}

void dynamic_design::setLabelImageScaleSquare(QLabel* label, const QString& name, unsigned int edge)
{
    scale_onto(label, image_name_to_path(name), edge, scaling::square);
}

QLabel* dynamic_design::mkIconLabel(const QString& name, dyn_iconsize size)
{
    auto* label = new QLabel();
    // The edge comes from get_icon_size, which gives 32 for any value outside 0 to 3.
    setLabelImageScaleSquare(label, name, unsigned(get_icon_size(size)));
    return label;
}

void dynamic_design::setButtonIcon(QAbstractButton* button, const QString& name, dyn_buttonsize size)
{
    button->setIcon(button_icon(image_name_to_path(name)));
    // An unlisted button size gives -1 by -1 from get_btn_size.
    button->setIconSize(get_btn_size(size));
}

void dynamic_design::setButtonImage(QAbstractButton* button, const QString& name, int width, int height)
{
    button->setIcon(button_icon(image_name_to_path(name)));
    button->setIconSize(QSize(width, height));
}

QAbstractButton* dynamic_design::mkIconButton(dyn_buttonsize size, const QString& name, bool shadow)
{
    auto* button = new QPushButton();
    // Expanding horizontally lets a layout stretch the button across its row.
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    setButtonIcon(button, name, size);
    button->setFont(button_font(size));
    // Sets the background for the normal, hover and disabled states, with no border and 5 px
    // padding; the disabled text takes the same colour as the dimmed icon.
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: ")
                          + design::rgb(design::color_button_bg_normal)
                          + QStringLiteral("; border-style: none; padding: 5px; } QPushButton:hover { "
                                           "background-color: ")
                          + design::rgb(design::color_button_bg_hover)
                          + QStringLiteral("; } QPushButton:disabled { background-color: ")
                          + design::rgb(design::color_button_bg_disabled) + QStringLiteral("; color: ")
                          + design::rgb(design::fcolor_disabled) + QStringLiteral("; } "));
    if (shadow)
        setDropShadow(button, design::color_button_dropshadow);
    return button;
}

QAbstractButton* dynamic_design::mkPushButton(dyn_buttonsize size, bool shadow, const QString& text,
                                              const QString& name)
{
    // Same look as the icon button, with the text beside the icon.
    QAbstractButton* button = mkIconButton(size, name, shadow);
    button->setText(text);
    return button;
}

cst_toolbutton* dynamic_design::mkToolButton(const QString& text, dyn_buttonsize size, const QString& name)
{
    // The resource path, edge and font are resolved here, so cst_toolbutton receives ready values.
    return new cst_toolbutton(image_name_to_path(name), get_btn_size(size), text, button_font(size));
}

cst_iconlabel* dynamic_design::mkCstIconLabel(const QString& name, dyn_iconsize size, dyn_icocolor colour)
{
    return new cst_iconlabel(image_name_to_path(name), size, 4, icocolor2QColor(colour), 50, false, false, false);
}

QCheckBox* dynamic_design::mkCheckBox(const QString& text, dyn_fontsize font)
{
    auto* box = new QCheckBox(text);
    box->setFont(get_font(font));
    const dynamic_design* dd = instance();
    // 34 is the edge calculate() sets; it is used when no instance exists.
    const QString edge = QString::number(dd ? dd->checkbox_size() : 34);
    // Two QCheckBox::indicator rules meet in this sheet: the first gives the edge size and the
    // second, from stylesheet_checkbox_indicator, the border and tick. The text is white with 8 px
    // between indicator and text.
    box->setStyleSheet(QStringLiteral("QCheckBox::indicator { width: ") + edge + QStringLiteral("px; height: ")
                       + edge
                       + QStringLiteral("px; color: red; } QCheckBox::text { color: white; } ")
                       + stylesheet_checkbox_indicator()
                       + QStringLiteral("QCheckBox { spacing: 8px; border: 0px; padding: 4px; margin: 4px; } "));
    return box;
}

// The tick image resolves to ":/images/check_teal.png"; a disabled box switches the edge to the
// disabled text colour.
QString dynamic_design::stylesheet_checkbox_indicator()
{
    // The style's own indicator is a dark square close to every row colour;
    // an edge in the text colour keeps 3:1 on all of them, ticked or not.
    return QStringLiteral("QCheckBox::indicator { border: 2px solid ") + design::rgb(design::fcolor_white1)
           + QStringLiteral("; background-color: transparent; } QCheckBox::indicator:disabled { border-color: ")
           + design::rgb(design::fcolor_disabled) + QStringLiteral("; } QCheckBox::indicator:checked { image:url(")
           + image_name_to_path(QStringLiteral("check_teal")) + QStringLiteral("); } ");
}
