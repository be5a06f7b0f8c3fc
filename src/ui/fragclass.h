/*
 * Numbers the screens the fragment controller can show. The values are fixed integers with 29 and
 * 30 unused, and Q_DECLARE_METATYPE lets a fragclass travel inside a QVariant.
 */
#pragma once

#include <QMetaType>

// Screen identifiers: the controller finds a screen by this value. Values not
// listed name no screen.
enum fragclass : int {
    fc_init = 0,
    fc_mainmenu = 1,
    fc_accounts = 2,
    fc_account = 3,
    fc_parameters = 4,
    fc_cloud = 5,
    fc_setup = 6,
    fc_blescan = 7,
    fc_bleinfo = 8,
    fc_measure = 9,
    fc_measurements = 10,
    fc_measurement = 11,
    fc_cloudworking = 12,
    fc_chemistry = 13,
    fc_wtpdetail = 14,
    fc_measfilter = 15,
    fc_support = 16,
    fc_rsilsi = 17,
    fc_activechlorine = 18,
    fc_wtplist = 19,
    fc_idealranges = 20,
    fc_cloudaccount = 21,
    fc_cloudsharing = 22,
    fc_vexametinfo = 23,
    fc_vexametbootldr = 24,
    fc_newmeasurement = 25,
    fc_selectaccount = 26,
    fc_vexametmeasure = 27,
    fc_selectmethod = 28,
    // Keep the explicit numbers when adding screens, since each screen is found by this value.
    fc_vexametcalibrate = 31,
    fc_selectdatetime = 32,
    fc_swupdate = 33,
    fc_eula = 34,
};

Q_DECLARE_METATYPE(fragclass)
