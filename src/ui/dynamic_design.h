#pragma once

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QObject>
#include <QSize>
#include <QString>

class QAbstractButton;
class QApplication;
class QCheckBox;
class QLabel;
class QWidget;
class cst_iconlabel;
class cst_toolbutton;

// Icon and button sizes: 0 XS, 1 S, 2 M, 3 L (edges 22, 28, 32, 38 pixels).
enum dyn_iconsize : int { dyn_icon_xs = 0, dyn_icon_s = 1, dyn_icon_m = 2, dyn_icon_l = 3 };
enum dyn_buttonsize : int { dyn_btn_xs = 0, dyn_btn_s = 1, dyn_btn_m = 2, dyn_btn_l = 3 };
// Font sizes 0 to 9 (point sizes in get_font); 5 to 8 are the button fonts XS to L.
enum dyn_fontsize : int {};

// The application's single source of sizes: the main window measured once at
// the start of the user interface, the fixed icon and button edges, fonts and
// icon colours by size and colour enumerations, image names to resource paths,
// drop shadows and the calendar style.
class dynamic_design : public QObject
{
    Q_OBJECT
public:
    // icon colours, alphabetical
    enum dyn_icocolor : int { black = 0, blue, gray, green, orange, red, teal, white, yellow };

    dynamic_design(QObject* window, QApplication* app);
    ~dynamic_design() override;
    static dynamic_design* instance();

    void calculate();

    unsigned int screenResX() const { return m_width; }
    unsigned int screenResY() const { return m_height; }
    unsigned int diagPixel() const { return m_diagonal; }
    double screenDPI() const { return m_dpr; }
    int iconSizeX_XS() const { return m_icon_xs; }
    int iconSizeX_S() const { return m_icon_s; }
    int iconSizeX_M() const { return m_icon_m; }
    int iconSizeX_L() const { return m_icon_l; }
    int checkbox_size() const { return m_checkbox; }
    QSize ds_sz_header() const;
    QSize ds_sz_header_banner() const;

    static int get_icon_size(dyn_iconsize size);
    static QSize get_btn_size(dyn_buttonsize size);
    static dyn_fontsize get_button_font_size(dyn_buttonsize size);
    static QFont get_font(dyn_fontsize size);
    static QString icocolor2string(dyn_icocolor c);
    static QColor icocolor2QColor(dyn_icocolor c);
    // "account" -> ":/images/account.png"; flag paths and ".jpg" names kept
    static QString image_name_to_path(const QString& name);
    // window flags of the input dialogs (Qt::Dialog)
    static int popupType();
    static QString stylesheet_calendar();
    static void setDropShadow(QWidget* w, const QColor& c);
    static void setDropShadowRight(QWidget* w, const QColor& c);

    // Widget makers: every widget made here has no parent; a layout takes it.
    // Image labels scale for the display's pixel ratio; a size of 0 leaves the
    // label as it was.
    static void setLabelImageScaleW(QLabel* label, const QString& path, unsigned int width);
    static void setLabelImageScaleH(QLabel* label, const QString& path, unsigned int height);
    static void setLabelImageScaleSquare(QLabel* label, const QString& name, unsigned int edge);
    static QLabel* mkIconLabel(const QString& name, dyn_iconsize size);
    static void setButtonIcon(QAbstractButton* button, const QString& name, dyn_buttonsize size);
    static void setButtonImage(QAbstractButton* button, const QString& name, int width, int height);
    static QAbstractButton* mkIconButton(dyn_buttonsize size, const QString& name, bool shadow);
    static QAbstractButton* mkPushButton(dyn_buttonsize size, bool shadow, const QString& text,
                                         const QString& name);
    static cst_toolbutton* mkToolButton(const QString& text, dyn_buttonsize size, const QString& name);
    static cst_iconlabel* mkCstIconLabel(const QString& name, dyn_iconsize size, dyn_icocolor colour);
    static QCheckBox* mkCheckBox(const QString& text, dyn_fontsize font);
    // the icon of a button image, with the dimmed picture a disabled button shows
    static QIcon button_icon(const QString& path);
    // the check-box indicator: an edge that reads on every row and form colour,
    // the tick when checked (a check box styled by its own sheet or the window's)
    static QString stylesheet_checkbox_indicator();

signals:
    void resolution_changed();

private slots:
    void wndSizeChanged();

private:
    QApplication* m_app;
    QObject* m_window;
    bool m_use_desktop = false;
    unsigned int m_width = 0;
    unsigned int m_height = 0;
    unsigned int m_diagonal = 0;
    double m_dpr = 1.0;
    int m_icon_xs = 22;
    int m_icon_s = 28;
    int m_icon_m = 32;
    int m_icon_l = 38;
    int m_checkbox = 34;

    static dynamic_design* instance_;
};
