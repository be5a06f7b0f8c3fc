#include "screentable.h"

#include "ui/fragments/fragblescan.h"
#include "ui/fragments/fragcloud.h"
#include "ui/fragments/fragcloudaccount.h"
#include "ui/fragments/fraginit.h"
#include "ui/fragments/fragmainmenu.h"
#include "ui/fragments/fragstandin.h"

const QVector<screen_entry>& screen_table()
{
    // constructor nullptr: the screen is made as a stand-in
    static const QVector<screen_entry> table = {
        //% "Start"
        {fc_init, sb_start, 0, QT_TRID_NOOP("screen_name_init"),
         [](QWidget* p, fragmentcontroller* c) { return new fraginit(p, c); }},
        //% "Main menu"
        {fc_mainmenu, sb_start, 0, QT_TRID_NOOP("screen_name_mainmenu"),
         [](QWidget* p, fragmentcontroller* c) { return new fragmainmenu(p, c); }},
        //% "New measurement"
        {fc_newmeasurement, sb_mainmenu, 1, QT_TRID_NOOP("screen_name_newmeasurement"), nullptr},
        //% "Settings"
        {fc_setup, sb_mainmenu, 2, QT_TRID_NOOP("screen_name_setup"), nullptr},
        //% "Support"
        {fc_support, sb_mainmenu, 1, QT_TRID_NOOP("screen_name_support"), nullptr},
        //% "Parameters and methods"
        {fc_parameters, sb_mainmenu, 1, QT_TRID_NOOP("screen_name_parameters"), nullptr},
        //% "Cloud login"
        {fc_cloud, sb_cloud, 1, QT_TRID_NOOP("screen_name_cloud"),
         [](QWidget* p, fragmentcontroller* c) { return new fragcloud(p, c); }},
        //% "Cloud operation"
        {fc_cloudworking, sb_cloud, 0, QT_TRID_NOOP("screen_name_cloudworking"), nullptr},
        //% "Cloud account"
        {fc_cloudaccount, sb_cloud, 2, QT_TRID_NOOP("screen_name_cloudaccount"),
         [](QWidget* p, fragmentcontroller* c) { return new fragcloudaccount(p, c); }},
        //% "Data sharing"
        {fc_cloudsharing, sb_cloud, 2, QT_TRID_NOOP("screen_name_cloudsharing"), nullptr},
        //% "Chemistry"
        {fc_chemistry, sb_chemistry, 1, QT_TRID_NOOP("screen_name_chemistry"), nullptr},
        //% "Saturation index"
        {fc_rsilsi, sb_chemistry, 2, QT_TRID_NOOP("screen_name_rsilsi"), nullptr},
        //% "Ideal ranges"
        {fc_idealranges, sb_chemistry, 2, QT_TRID_NOOP("screen_name_idealranges"), nullptr},
        //% "Active chlorine"
        {fc_activechlorine, sb_chemistry, 2, QT_TRID_NOOP("screen_name_activechlorine"), nullptr},
        //% "Water-treatment products"
        {fc_wtplist, sb_chemistry, 2, QT_TRID_NOOP("screen_name_wtplist"), nullptr},
        //% "Water-treatment product"
        {fc_wtpdetail, sb_chemistry, 3, QT_TRID_NOOP("screen_name_wtpdetail"), nullptr},
        //% "Accounts"
        {fc_accounts, sb_database, 1, QT_TRID_NOOP("screen_name_accounts"), nullptr},
        //% "Account"
        {fc_account, sb_database, 3, QT_TRID_NOOP("screen_name_account"), nullptr},
        //% "Measurements"
        {fc_measurements, sb_database, 2, QT_TRID_NOOP("screen_name_measurements"), nullptr},
        //% "Measurement filter"
        {fc_measfilter, sb_database, 3, QT_TRID_NOOP("screen_name_measfilter"), nullptr},
        //% "Measurement"
        {fc_measurement, sb_database, 3, QT_TRID_NOOP("screen_name_measurement"), nullptr},
        //% "Scan and connect"
        {fc_blescan, sb_remotes, 1, QT_TRID_NOOP("screen_name_blescan"),
         [](QWidget* p, fragmentcontroller* c) { return new fragblescan(p, c); }},
        //% "Brivola"
        {fc_bleinfo, sb_remotes, 1, QT_TRID_NOOP("screen_name_bleinfo"), nullptr},
        //% "Vexamet"
        {fc_vexametinfo, sb_remotes, 1, QT_TRID_NOOP("screen_name_vexametinfo"), nullptr},
        //% "Remote measurement"
        {fc_vexametmeasure, sb_remotes, 2, QT_TRID_NOOP("screen_name_vexametmeasure"), nullptr},
        //% "Vexamet update"
        {fc_vexametbootldr, sb_remotes, 1, QT_TRID_NOOP("screen_name_vexametbootldr"), nullptr},
        //% "Vexamet calibration"
        {fc_vexametcalibrate, sb_remotes, 3, QT_TRID_NOOP("screen_name_vexametcalibrate"), nullptr},
        //% "Select method"
        {fc_selectmethod, sb_utility, 2, QT_TRID_NOOP("screen_name_selectmethod"), nullptr},
        //% "Date and time"
        {fc_selectdatetime, sb_utility, 3, QT_TRID_NOOP("screen_name_selectdatetime"), nullptr},
        //% "Select account"
        {fc_selectaccount, sb_utility, 2, QT_TRID_NOOP("screen_name_selectaccount"), nullptr},
    };
    return table;
}

fragment* screen_entry::create(QWidget* parent, fragmentcontroller* controller) const
{
    if (make)
        return make(parent, controller);
    return new fragstandin(parent, controller, fclass, depth, name());
}
