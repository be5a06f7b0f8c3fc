/*
 * Lists every screen the controller can create and makes each one on request. screen_table() holds
 * one screen_entry per screen, pairing a fragclass with its creation batch, navigation depth, the
 * translation id of its name and a constructor. screen_entry::create() calls that constructor, or
 * builds a fragstandin from the entry's own fields when the constructor is empty. The table is
 * built once and only read afterwards, so every caller sees the same entries in the same order.
 */
#include "screentable.h"

#include "ui/fragments/fragaccount.h"
#include "ui/fragments/fragaccounts.h"
#include "ui/fragments/fragactivechlorine.h"
#include "ui/fragments/fragbleinfo.h"
#include "ui/fragments/fragblescan.h"
#include "ui/fragments/fragchemistry.h"
#include "ui/fragments/fragcloud.h"
#include "ui/fragments/fragcloudaccount.h"
#include "ui/fragments/fragcloudsharing.h"
#include "ui/fragments/fragcloudworking.h"
#include "ui/fragments/fragidealranges.h"
#include "ui/fragments/fraginit.h"
#include "ui/fragments/fragmainmenu.h"
#include "ui/fragments/fragmeasfilter.h"
#include "ui/fragments/fragmeasurement.h"
#include "ui/fragments/fragmeasurements.h"
#include "ui/fragments/fragnewmeasurement.h"
#include "ui/fragments/fragparameters.h"
#include "ui/fragments/fragrsilsi.h"
#include "ui/fragments/fragselectaccount.h"
#include "ui/fragments/fragselectdatetime.h"
#include "ui/fragments/fragselectmethod.h"
#include "ui/fragments/fragsetup.h"
#include "ui/fragments/fragstandin.h"
#include "ui/fragments/fragsupport.h"
#include "ui/fragments/fragvexametbootldr.h"
#include "ui/fragments/fragvexametcalibrate.h"
#include "ui/fragments/fragvexametinfo.h"
#include "ui/fragments/fragvexametmeasure.h"
#include "ui/fragments/fragwtpdetail.h"
#include "ui/fragments/fragwtplist.h"

// A function-local static: built on the first call with thread-safe initialisation and alive until
// exit, so the returned reference stays valid. Entries are grouped by batch in the enum's order: 2
// start, 4 main menu, 4 cloud, 6 chemistry, 5 database, 6 remotes and 3 utility, 30 in all. A new
// screen must go into its batch's group to keep the order the header promises. Each //% line gives
// the English source text for the id below it, and QT_TRID_NOOP only marks the id for extraction
// without translating it.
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
        {fc_newmeasurement, sb_mainmenu, 1, QT_TRID_NOOP("screen_name_newmeasurement"),
         [](QWidget* p, fragmentcontroller* c) { return new fragnewmeasurement(p, c); }},
        //% "Settings"
        {fc_setup, sb_mainmenu, 2, QT_TRID_NOOP("screen_name_setup"),
         [](QWidget* p, fragmentcontroller* c) { return new fragsetup(p, c); }},
        //% "Support"
        {fc_support, sb_mainmenu, 1, QT_TRID_NOOP("screen_name_support"),
         [](QWidget* p, fragmentcontroller* c) { return new fragsupport(p, c); }},
        //% "Parameters and methods"
        {fc_parameters, sb_mainmenu, 1, QT_TRID_NOOP("screen_name_parameters"),
         [](QWidget* p, fragmentcontroller* c) { return new fragparameters(p, c); }},
        //% "Cloud login"
        {fc_cloud, sb_cloud, 1, QT_TRID_NOOP("screen_name_cloud"),
         [](QWidget* p, fragmentcontroller* c) { return new fragcloud(p, c); }},
        //% "Cloud operation"
        {fc_cloudworking, sb_cloud, 0, QT_TRID_NOOP("screen_name_cloudworking"),
         [](QWidget* p, fragmentcontroller* c) { return new fragcloudworking(p, c); }},
        //% "Cloud account"
        {fc_cloudaccount, sb_cloud, 2, QT_TRID_NOOP("screen_name_cloudaccount"),
         [](QWidget* p, fragmentcontroller* c) { return new fragcloudaccount(p, c); }},
        //% "Data sharing"
        {fc_cloudsharing, sb_cloud, 2, QT_TRID_NOOP("screen_name_cloudsharing"),
         [](QWidget* p, fragmentcontroller* c) { return new fragcloudsharing(p, c); }},
        //% "Chemistry"
        {fc_chemistry, sb_chemistry, 1, QT_TRID_NOOP("screen_name_chemistry"),
         [](QWidget* p, fragmentcontroller* c) { return new fragchemistry(p, c); }},
        //% "Saturation index"
        {fc_rsilsi, sb_chemistry, 2, QT_TRID_NOOP("screen_name_rsilsi"),
         [](QWidget* p, fragmentcontroller* c) { return new fragrsilsi(p, c); }},
        //% "Ideal ranges"
        {fc_idealranges, sb_chemistry, 2, QT_TRID_NOOP("screen_name_idealranges"),
         [](QWidget* p, fragmentcontroller* c) { return new fragidealranges(p, c); }},
        //% "Active chlorine"
        {fc_activechlorine, sb_chemistry, 2, QT_TRID_NOOP("screen_name_activechlorine"),
         [](QWidget* p, fragmentcontroller* c) { return new fragactivechlorine(p, c); }},
        //% "Water-treatment products"
        {fc_wtplist, sb_chemistry, 2, QT_TRID_NOOP("screen_name_wtplist"),
         [](QWidget* p, fragmentcontroller* c) { return new fragwtplist(p, c); }},
        //% "Water-treatment product"
        {fc_wtpdetail, sb_chemistry, 3, QT_TRID_NOOP("screen_name_wtpdetail"),
         [](QWidget* p, fragmentcontroller* c) { return new fragwtpdetail(p, c); }},
        //% "Accounts"
        {fc_accounts, sb_database, 1, QT_TRID_NOOP("screen_name_accounts"),
         [](QWidget* p, fragmentcontroller* c) { return new fragaccounts(p, c); }},
        //% "Account"
        {fc_account, sb_database, 3, QT_TRID_NOOP("screen_name_account"),
         [](QWidget* p, fragmentcontroller* c) { return new fragaccount(p, c); }},
        //% "Measurements"
        {fc_measurements, sb_database, 2, QT_TRID_NOOP("screen_name_measurements"),
         [](QWidget* p, fragmentcontroller* c) { return new fragmeasurements(p, c); }},
        //% "Measurement filter"
        {fc_measfilter, sb_database, 3, QT_TRID_NOOP("screen_name_measfilter"),
         [](QWidget* p, fragmentcontroller* c) { return new fragmeasfilter(p, c); }},
        //% "Measurement"
        {fc_measurement, sb_database, 3, QT_TRID_NOOP("screen_name_measurement"),
         [](QWidget* p, fragmentcontroller* c) { return new fragmeasurement(p, c); }},
        //% "Scan and connect"
        {fc_blescan, sb_remotes, 1, QT_TRID_NOOP("screen_name_blescan"),
         [](QWidget* p, fragmentcontroller* c) { return new fragblescan(p, c); }},
        //% "Brivola"
        {fc_bleinfo, sb_remotes, 1, QT_TRID_NOOP("screen_name_bleinfo"),
         [](QWidget* p, fragmentcontroller* c) { return new fragbleinfo(p, c); }},
        //% "Vexamet"
        {fc_vexametinfo, sb_remotes, 1, QT_TRID_NOOP("screen_name_vexametinfo"),
         [](QWidget* p, fragmentcontroller* c) { return new fragvexametinfo(p, c); }},
        //% "Remote measurement"
        {fc_vexametmeasure, sb_remotes, 2, QT_TRID_NOOP("screen_name_vexametmeasure"),
         [](QWidget* p, fragmentcontroller* c) { return new fragvexametmeasure(p, c); }},
        //% "Vexamet update"
        {fc_vexametbootldr, sb_remotes, 1, QT_TRID_NOOP("screen_name_vexametbootldr"),
         [](QWidget* p, fragmentcontroller* c) { return new fragvexametbootldr(p, c); }},
        //% "Vexamet calibration"
        {fc_vexametcalibrate, sb_remotes, 3, QT_TRID_NOOP("screen_name_vexametcalibrate"),
         [](QWidget* p, fragmentcontroller* c) { return new fragvexametcalibrate(p, c); }},
        //% "Select method"
        {fc_selectmethod, sb_utility, 2, QT_TRID_NOOP("screen_name_selectmethod"),
         [](QWidget* p, fragmentcontroller* c) { return new fragselectmethod(p, c); }},
        //% "Date and time"
        {fc_selectdatetime, sb_utility, 3, QT_TRID_NOOP("screen_name_selectdatetime"),
         [](QWidget* p, fragmentcontroller* c) { return new fragselectdatetime(p, c); }},
        //% "Select account"
        {fc_selectaccount, sb_utility, 2, QT_TRID_NOOP("screen_name_selectaccount"),
         [](QWidget* p, fragmentcontroller* c) { return new fragselectaccount(p, c); }},
    };
    return table;
}

// Each call makes a new fragment, so calling twice for one entry gives two screens. parent and
// controller go unchanged to whichever constructor runs.
fragment* screen_entry::create(QWidget* parent, fragmentcontroller* controller) const
{
    if (make)
        return make(parent, controller);
    return new fragstandin(parent, controller, fclass, depth, name());
}
