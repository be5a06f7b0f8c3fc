<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name></name>
    <message id="brivapp_OTA_error_file_invalid">
        <source>Update File Type Invalid. Please reinstall the Application and try again.</source>
        <translation>Érvénytelen frissítőfájl-típus. Telepítse újra az alkalmazást, és próbálja újra.</translation>
    </message>
    <message id="brivapp_OTA_error_file_open">
        <source>Update File not found. Please reinstall the Application and try again.</source>
        <translation>A frissítőfájl nem található. Telepítse újra az alkalmazást, és próbálja újra.</translation>
    </message>
    <message id="brivapp_OTA_error_file_read">
        <source>Update File could not be read. Please reinstall the Application and try again.</source>
        <translation>A frissítőfájl nem olvasható. Telepítse újra az alkalmazást, és próbálja újra.</translation>
    </message>
    <message id="brivapp_application_startup_error_permissions_declined">
        <source>Not all required permissions were granted, the application will now close. Restart the application if you change your mind.</source>
        <translation>Nem kapta meg az alkalmazás az összes szükséges engedélyt, ezért most bezárul. Ha meggondolja magát, indítsa újra az alkalmazást.</translation>
    </message>
    <message id="shell_critical_error_title">
        <source>Critical Error</source>
        <translation>Kritikus hiba</translation>
    </message>
    <message id="brivapp_application_startup_error_permissions">
        <source>Failed to load application. Make sure the app has the correct permissions and your storage is not full.</source>
        <translation>Nem sikerült betölteni az alkalmazást. Ellenőrizze, hogy az alkalmazás rendelkezik-e a megfelelő engedélyekkel, és hogy a tárhely nem telt-e meg.</translation>
    </message>
    <message id="brivapp_application_startup_error_file_permissions">
        <source>Failed to read/write the program database. Make sure the application has permission to access the shared directory.</source>
        <translation>Nem sikerült olvasni/írni a program adatbázisát. Ellenőrizze, hogy az alkalmazás hozzáférhet-e a megosztott könyvtárhoz.</translation>
    </message>
    <message id="shell_udb_not_created_body">
        <source>Tellamo cannot create its database file %a. Make sure that you may write to this folder and that the storage is not full, then start Tellamo again.</source>
        <translation>A Tellamo nem tudja létrehozni a(z) %a adatbázisfájlt. Ellenőrizze, hogy van-e írási joga ehhez a mappához, és hogy a tárhely nem telt-e meg, majd indítsa újra a Tellamo programot.</translation>
    </message>
    <message id="shell_udb_is_folder_body">
        <source>In place of the database file %a there is a folder. Move or rename that folder, then start Tellamo again.</source>
        <translation>A(z) %a adatbázisfájl helyén egy mappa található. Helyezze át vagy nevezze át ezt a mappát, majd indítsa újra a Tellamo programot.</translation>
    </message>
    <message id="shell_udb_no_access_body">
        <source>Tellamo may not read its database file %a: it belongs to another user or its permissions forbid it. Give your user access to the file, or move it away to start with an empty database, then start Tellamo again.</source>
        <translation>A Tellamo nem olvashatja a(z) %a adatbázisfájlt: a fájl egy másik felhasználóé, vagy a jogosultságai ezt nem engedik. Adjon hozzáférést a fájlhoz a felhasználójának, vagy helyezze át a fájlt, hogy üres adatbázissal induljon, majd indítsa újra a Tellamo programot.</translation>
    </message>
    <message id="shell_udb_damaged_body">
        <source>The database file %a is damaged or is no Tellamo database. Move it away (Tellamo then starts with an empty database) or put a backup in its place, then start Tellamo again.</source>
        <translation>A(z) %a adatbázisfájl sérült, vagy nem Tellamo-adatbázis. Helyezze át (a Tellamo ekkor üres adatbázissal indul), vagy tegyen a helyére egy biztonsági mentést, majd indítsa újra a Tellamo programot.</translation>
    </message>
    <message id="brivapp_ble_scan_error_adapter_offline">
        <source>Please turn on your Bluetooth adapter and scan again.</source>
        <translation>Kapcsolja be a Bluetooth-adaptert, és keressen újra.</translation>
    </message>
    <message id="brivapp_import_error_save">
        <source>The measurements could not be saved. They remain on the device.</source>
        <translation>A mérések mentése nem sikerült. A mérések az készüléken maradnak.</translation>
    </message>
    <message id="brivapp_import_error_timeout">
        <source>The user database did not confirm the import in time. The measurements remain on the device.</source>
        <translation>A felhasználói adatbázis nem erősítette meg időben az importálást. A mérések az készüléken maradnak.</translation>
    </message>
    <message id="brivapp_import_error_link">
        <source>The connection to the device was lost before the import finished. The measurements remain on the device.</source>
        <translation>Az készülékkel való kapcsolat megszakadt az importálás befejezése előtt. A mérések az készüléken maradnak.</translation>
    </message>
    <message id="desktop_ui_operator_name_for_imported_measurements">
        <source>manual</source>
        <translation>kézi</translation>
    </message>
    <message id="desktop_ui_value_underrange">
        <source>Underrange</source>
        <translation>Tartomány alatt</translation>
    </message>
    <message id="desktop_ui_value_overrange">
        <source>Overrange</source>
        <translation>Tartomány felett</translation>
    </message>
    <message id="desktop_ui_value_error">
        <source>error</source>
        <translation>hiba</translation>
    </message>
    <message id="desktop_model_fatal_invalid_packet">
        <source>invalid packet</source>
        <translation>érvénytelen csomag</translation>
    </message>
    <message id="desktop_model_fatal_invariant_invalid">
        <source>This should never happen</source>
        <translation>Ennek soha nem szabadna megtörténnie</translation>
    </message>
    <message id="desktop_model_error_invariant_invalid">
        <source>This should never happen</source>
        <translation>Ennek soha nem szabadna megtörténnie</translation>
    </message>
    <message id="desktop_chemistry_error_get">
        <source>get called on object with invalid key</source>
        <translation>get hívása érvénytelen kulccsal egy objektumon</translation>
    </message>
    <message id="desktop_chemistry_error_set">
        <source>set called on object with invalid key</source>
        <translation>set hívása érvénytelen kulccsal egy objektumon</translation>
    </message>
    <message id="desktop_model_fatal_feature_not_supported">
        <source>this feature is not supported</source>
        <translation>ez a funkció nem támogatott</translation>
    </message>
    <message id="desktop_report_calib_title">
        <source>CALIBRATION CONFIRMATION</source>
        <translation>KALIBRÁLÁSI IGAZOLÁS</translation>
    </message>
    <message id="desktop_report_calib_text_brivola">
        <source>We confirm that the self-calibration of this Brivola photometer was carried out successfully. The device measures within its specified accuracy.</source>
        <translation>Igazoljuk, hogy ennek a Brivola fotométernek az önkalibrálása sikeresen megtörtént. A készülék a megadott pontosságon belül mér.</translation>
    </message>
    <message id="desktop_report_calib_serial">
        <source>Serial Number:</source>
        <translation>Sorozatszám:</translation>
    </message>
    <message id="desktop_report_calib_fw">
        <source>Firmware:</source>
        <translation>Firmware:</translation>
    </message>
    <message id="desktop_report_calib_db">
        <source>Database:</source>
        <translation>Adatbázis:</translation>
    </message>
    <message id="desktop_report_calib_performed">
        <source>Calibration was performed:</source>
        <translation>A kalibrálás időpontja:</translation>
    </message>
    <message id="desktop_ui_dbi_error_no_internet_title">
        <source>No internet</source>
        <translation>Nincs internet</translation>
    </message>
    <message id="desktop_ui_dbi_error_no_internet_body">
        <source>Connection to cloud server failed. Please check your internet connection and try again.</source>
        <translation>Nem sikerült kapcsolódni a felhőszerverhez. Ellenőrizze az internetkapcsolatot, és próbálja újra.</translation>
    </message>
    <message id="desktop_ui_dbi_error_proxy_title">
        <source>Proxy error</source>
        <translation>Proxyhiba</translation>
    </message>
    <message id="desktop_ui_dbi_error_proxy_body">
        <source>Connection to the proxy failed. Please check your proxy and internet connection and try again.</source>
        <translation>Nem sikerült kapcsolódni a proxyhoz. Ellenőrizze a proxyt és az internetkapcsolatot, és próbálja újra.</translation>
    </message>
    <message id="desktop_ui_dbi_error_server_offline_title">
        <source>Cloud server offline</source>
        <translation>A felhőszerver offline</translation>
    </message>
    <message id="desktop_ui_dbi_error_server_offline_body">
        <source>Connection to cloud server failed. The cloud server appears to be offline. Please try again in a few minutes.</source>
        <translation>Nem sikerült kapcsolódni a felhőszerverhez. Úgy tűnik, a felhőszerver offline állapotban van. Próbálja újra néhány perc múlva.</translation>
    </message>
    <message id="desktop_ui_dbi_error_login_title">
        <source>Cloud login failed</source>
        <translation>Sikertelen felhőbejelentkezés</translation>
    </message>
    <message id="desktop_ui_dbi_error_su_title">
        <source>Shared user error</source>
        <translation>Megosztott felhasználói hiba</translation>
    </message>
    <message id="desktop_ui_dbi_error_su_body">
        <source>This shared database is no longer available to you. Your computer&apos;s database was reset to your own cloud database.</source>
        <translation>Ez a megosztott adatbázis már nem érhető el az Ön számára. A számítógépén lévő adatbázis visszaállt az Ön saját felhőadatbázisára.</translation>
    </message>
    <message id="desktop_ui_dbi_error_privilege_title">
        <source>Privilege too low</source>
        <translation>Nincs elég jogosultság</translation>
    </message>
    <message id="desktop_ui_dbi_error_privilege_body">
        <source>You do not have the required permission to edit or add accounts to this cloud&apos;s database.</source>
        <translation>Nincs meg a szükséges jogosultsága fiókok szerkesztéséhez vagy hozzáadásához ennek a felhőnek az adatbázisában.</translation>
    </message>
    <message id="desktop_ui_dbi_error_account_changed_title">
        <source>Account not found</source>
        <translation>A fiók nem található</translation>
    </message>
    <message id="desktop_ui_dbi_error_account_changed_body">
        <source>The account you were trying to edit/delete/add measurements to was not found after re-synchronization with the cloud.</source>
        <translation>A fiók, amelyet szerkeszteni/törölni próbált, vagy amelyhez méréseket próbált hozzáadni, nem található a felhővel való újraszinkronizálás után.</translation>
    </message>
    <message id="desktop_ui_dbi_error_share_user_title">
        <source>Shared user not found</source>
        <translation>A megosztott felhasználó nem található</translation>
    </message>
    <message id="desktop_ui_dbi_error_share_user_body">
        <source>No user is registered with the specified email-address.</source>
        <translation>A megadott e-mail-címmel nincs regisztrált felhasználó.</translation>
    </message>
    <message id="desktop_ui_dbi_error_file_io">
        <source>Cannot read file</source>
        <translation>A fájl nem olvasható</translation>
    </message>
    <message id="desktop_ui_dbi_error_file_io_body">
        <source>The specified file cannot be read.</source>
        <translation>A megadott fájl nem olvasható.</translation>
    </message>
    <message id="desktop_ui_dbi_error_file_old_db_file_io">
        <source>Backup failed</source>
        <translation>Sikertelen mentés</translation>
    </message>
    <message id="desktop_ui_dbi_error_file_old_db_file_io_body">
        <source>Cannot remove old database file from file system.</source>
        <translation>A régi adatbázisfájl nem távolítható el a fájlrendszerből.</translation>
    </message>
    <message id="desktop_ui_dbi_error_file_old_db_file_io_body_2">
        <source>Creating temporary backup failed. Make sure you have enough disc space available and have the required permissions to write at the database location.</source>
        <translation>Nem sikerült ideiglenes biztonsági mentést készíteni. Ellenőrizze, hogy van-e elég szabad lemezterület, és van-e írási joga az adatbázis helyéhez.</translation>
    </message>
    <message id="desktop_ui_dbi_error_protocol_title">
        <source>Protocol error</source>
        <translation>Protokollhiba</translation>
    </message>
    <message id="desktop_ui_dbi_error_protocol_body">
        <source>The application encountered a protocol error with the cloud server. Please make sure you are using the newest version and try again.</source>
        <translation>Az alkalmazás protokollhibát észlelt a felhőszerverrel. Ellenőrizze, hogy a legújabb verziót használja-e, és próbálja újra.</translation>
    </message>
    <message id="desktop_report_dsr_title">
        <source>Dosage Recommendation</source>
        <translation>Adagolási javaslat</translation>
    </message>
    <message id="desktop_report_poolsize">
        <source>Test Base:</source>
        <translation>Víztérfogat:</translation>
    </message>
    <message id="desktop_ui_dsr_report_selected_parameter">
        <source>Selected Parameter:</source>
        <translation>Kiválasztott paraméter:</translation>
    </message>
    <message id="desktop_ui_dsr_report_ucname">
        <source>Chemical Name:</source>
        <translation>Vegyszer neve:</translation>
    </message>
    <message id="desktop_ui_dsr_report_uctarget">
        <source>Target Value:</source>
        <translation>Célérték:</translation>
    </message>
    <message id="desktop_ui_dsr_report_ucamount">
        <source>Amount:</source>
        <translation>Mennyiség:</translation>
    </message>
    <message id="desktop_ui_dsr_legal_notice_title">
        <source>Legal Notice</source>
        <translation>Jogi nyilatkozat</translation>
    </message>
    <message id="desktop_ui_dsr_legal_text">
        <source>This recommendation is calculated from your own measurements and the product data you entered. It is a guide only: check the result against the manufacturer&apos;s instructions before you dose. The authors of this software give no warranty for the recommendation and accept no liability for its use.</source>
        <translation>Ez a javaslat az Ön saját mérései és a megadott termékadatok alapján készült. Csak tájékoztató jellegű: adagolás előtt vesse össze az eredményt a gyártó utasításaival. A szoftver szerzői semmilyen garanciát nem vállalnak a javaslatért, és nem vállalnak felelősséget a használatáért.</translation>
    </message>
    <message id="desktop_report_dcw_exception">
        <source>Document Writer Exception</source>
        <translation>Dokumentumíró kivétel</translation>
    </message>
    <message id="desktop_report_measurement_journal">
        <source>Measurement-Journal</source>
        <translation>Mérési napló</translation>
    </message>
    <message id="desktop_report_date_of_report">
        <source>Date of Report:</source>
        <translation>A jelentés dátuma:</translation>
    </message>
    <message id="desktop_report_selected_timeframe">
        <source>Selected Timeframe:</source>
        <translation>Kiválasztott időszak:</translation>
    </message>
    <message id="desktop_report_selected_account">
        <source>Account:</source>
        <translation>Fiók:</translation>
    </message>
    <message id="desktop_report_date">
        <source>Date</source>
        <translation>Dátum</translation>
    </message>
    <message id="desktop_report_time">
        <source>Time</source>
        <translation>Idő</translation>
    </message>
    <message id="desktop_report_serial">
        <source>S/N</source>
        <translation>S/N</translation>
    </message>
    <message id="desktop_report_operator">
        <source>Operator</source>
        <translation>Kezelő</translation>
    </message>
    <message id="desktop_report_parameter">
        <source>Parameter</source>
        <translation>Paraméter</translation>
    </message>
    <message id="desktop_report_result">
        <source>Result</source>
        <translation>Eredmény</translation>
    </message>
    <message id="desktop_report_unit">
        <source>Unit</source>
        <translation>Egység</translation>
    </message>
    <message id="desktop_report_status">
        <source>Status</source>
        <translation>Állapot</translation>
    </message>
    <message id="desktop_ui_value_status_not_set">
        <source>-</source>
        <translation>-</translation>
    </message>
    <message id="desktop_ui_value_status_low">
        <source>Too Low!</source>
        <translation>Túl alacsony!</translation>
    </message>
    <message id="desktop_ui_value_status_high">
        <source>Too High!</source>
        <translation>Túl magas!</translation>
    </message>
    <message id="desktop_ui_value_status_ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="desktop_ui_dsr_unit_microgram">
        <source>µg</source>
        <translation>µg</translation>
    </message>
    <message id="desktop_ui_dsr_unit_milligram">
        <source>mg</source>
        <translation>mg</translation>
    </message>
    <message id="desktop_ui_dsr_unit_gram">
        <source>g</source>
        <translation>g</translation>
    </message>
    <message id="desktop_ui_dsr_unit_kilogram">
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message id="desktop_ui_dsr_unit_microliter">
        <source>µl</source>
        <translation>µl</translation>
    </message>
    <message id="desktop_ui_dsr_unit_milliliter">
        <source>ml</source>
        <translation>ml</translation>
    </message>
    <message id="desktop_ui_dsr_unit_liter">
        <source>l</source>
        <translation>l</translation>
    </message>
    <message id="desktop_ui_dsr_unit_pieces">
        <source>pcs</source>
        <translation>db</translation>
    </message>
    <message id="desktop_ui_dsr_increase">
        <source>increase</source>
        <translation>növelés</translation>
    </message>
    <message id="desktop_ui_dsr_decrease">
        <source>decrease</source>
        <translation>csökkentés</translation>
    </message>
    <message id="desktop_ui_wtpdialog_type_poweder">
        <source>Powder</source>
        <translation>Por</translation>
    </message>
    <message id="desktop_ui_wtpdialog_type_pill">
        <source>Tablet</source>
        <translation>Tabletta</translation>
    </message>
    <message id="desktop_ui_wtpdialog_type_liquid">
        <source>Liquid</source>
        <translation>Folyadék</translation>
    </message>
    <message id="desktop_ui_wtpdialog_type_other">
        <source>Other</source>
        <translation>Egyéb</translation>
    </message>
    <message id="ui_write_refused_title">
        <source>Not saved</source>
        <translation>Nincs mentve</translation>
    </message>
    <message id="ui_report_failed_title">
        <source>Report not saved</source>
        <translation>A jelentés nincs mentve</translation>
    </message>
    <message id="shell_userdb_not_readable">
        <source>The user database cannot be read. The application will now close.</source>
        <translation>A felhasználói adatbázis nem olvasható. Az alkalmazás most bezárul.</translation>
    </message>
    <message id="desktop_ui_forename">
        <source>Forename</source>
        <translation>Utónév</translation>
    </message>
    <message id="desktop_ui_surname">
        <source>Surname</source>
        <translation>Vezetéknév</translation>
    </message>
    <message id="desktop_ui_customer_id">
        <source>Customer ID</source>
        <translation>Ügyfélazonosító</translation>
    </message>
    <message id="desktop_ui_street">
        <source>Street</source>
        <translation>Utca</translation>
    </message>
    <message id="desktop_ui_city">
        <source>City</source>
        <translation>Település</translation>
    </message>
    <message id="desktop_ui_zipcode">
        <source>ZIP Code</source>
        <translation>Irányítószám</translation>
    </message>
    <message id="desktop_ui_country">
        <source>Country</source>
        <translation>Ország</translation>
    </message>
    <message id="desktop_ui_canton">
        <source>Canton</source>
        <translation>Megye</translation>
    </message>
    <message id="desktop_ui_email">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="desktop_ui_phone1">
        <source>Phone 1</source>
        <translation>Telefon 1</translation>
    </message>
    <message id="desktop_ui_phone2">
        <source>Phone 2</source>
        <translation>Telefon 2</translation>
    </message>
    <message id="desktop_ui_fax">
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message id="desktop_ui_account_required_fields">
        <source>* above fields are required (must not be empty)</source>
        <translation>* a fenti mezők kitöltése kötelező (nem lehetnek üresek)</translation>
    </message>
    <message id="desktop_ui_notes">
        <source>Notes</source>
        <translation>Megjegyzések</translation>
    </message>
    <message id="desktop_ui_poolsize">
        <source>Water-Source-Size m³</source>
        <translation>Vízforrás térfogata m³</translation>
    </message>
    <message id="desktop_ui_poolnotes">
        <source>Water-Source-Notes</source>
        <translation>Vízforrás megjegyzései</translation>
    </message>
    <message id="brivapp_btn_save">
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message id="brivapp_btn_cancel">
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message id="brivapp_title_editacc">
        <source>Edit Account</source>
        <translation>Fiók szerkesztése</translation>
    </message>
    <message id="brivapp_title_newacc">
        <source>New Account</source>
        <translation>Új fiók</translation>
    </message>
    <message id="desktop_ui_information_missing">
        <source>Information missing</source>
        <translation>Hiányzó adatok</translation>
    </message>
    <message id="desktop_ui_information_missing_ext">
        <source>Please fill out at least forename, surename, street, city and zip-code!</source>
        <translation>Töltse ki legalább az utónevet, a vezetéknevet, az utcát, a települést és az irányítószámot!</translation>
    </message>
    <message id="brivapp_dlg_unsaved_changes_title">
        <source>Unsaved changes</source>
        <translation>Nem mentett módosítások</translation>
    </message>
    <message id="brivapp_dlg_unsaved_changes_body">
        <source>You have unsaved changes, are you sure you do not want to save?</source>
        <translation>Nem mentett módosításai vannak. Biztosan nem szeretné menteni őket?</translation>
    </message>
    <message id="brivapp_btn_accounts">
        <source>Accounts</source>
        <translation>Fiókok</translation>
    </message>
    <message id="desktop_ui_accountlist_ribbon_clear">
        <source>Clear Account(s)</source>
        <translation>Fiókmérések törlése</translation>
    </message>
    <message id="desktop_ui_remove_account_ribbon">
        <source>Delete Account(s)</source>
        <translation>Fiók(ok) törlése</translation>
    </message>
    <message id="desktop_ui_write_vexamet_ribbon">
        <source>Write to Vexamet</source>
        <translation>Írás a Vexametre</translation>
    </message>
    <message id="brivapp_measures_account_report_btn">
        <source>Report</source>
        <translation>Jelentés</translation>
    </message>
    <message id="desktop_sw_accounts_action_export_xlsx">
        <source>Export (XLSX)</source>
        <translation>Exportálás (XLSX)</translation>
    </message>
    <message id="desktop_ui_datatree_checkall">
        <source>Check all</source>
        <translation>Összes kijelölése</translation>
    </message>
    <message id="brivapp_label_filterdp">
        <source>Filter:</source>
        <translation>Szűrő:</translation>
    </message>
    <message id="desktop_ui_filter_bindtext">
        <source>Search for Name, Address, Email, ...</source>
        <translation>Keresés név, cím, e-mail, ... alapján</translation>
    </message>
    <message id="brivapp_accounts_import_dialog_body" numerus="yes">
        <source>Are you sure you want to delete %n Accounts? All measurement results saved with these accounts will also be deleted!</source>
        <translation>
            <numerusform>Biztosan törölni szeretne %n fiókot? A fiókokban mentett összes mérési eredmény is törlődik!</numerusform>
        </translation>
    </message>
    <message id="brivapp_text_delacc">
        <source>Delete Accounts</source>
        <translation>Fiókok törlése</translation>
    </message>
    <message id="brivapp_measurements_delete_dialog_body" numerus="yes">
        <source>Are you sure you want to delete %n measurement results?</source>
        <translation>
            <numerusform>Biztosan törölni szeretne %n mérési eredményt?</numerusform>
        </translation>
    </message>
    <message id="brivapp_text_clearacc">
        <source>Clear Accounts</source>
        <translation>Fiókmérések törlése</translation>
    </message>
    <message id="brivapp_pdf_report_saved_title">
        <source>PDF Saved</source>
        <translation>PDF mentve</translation>
    </message>
    <message id="brivapp_pdf_report_saved_body">
        <source>PDF saved. Open file now?</source>
        <translation>A PDF mentése megtörtént. Megnyitja most a fájlt?</translation>
    </message>
    <message id="desktop_sw_xlsx_export_fdiag_title">
        <source>Export to XLSX</source>
        <translation>Exportálás XLSX-be</translation>
    </message>
    <message id="desktop_sw_xlsx_saved_body">
        <source>Data exported as XLSX file: %a</source>
        <translation>Az adatok exportálva XLSX-fájlba: %a</translation>
    </message>
    <message id="desktop_sw_xlsx_saved_title">
        <source>Data exported</source>
        <translation>Adatok exportálva</translation>
    </message>
    <message id="desktop_ui_write_vexamet_error_title">
        <source>Not connected</source>
        <translation>Nincs kapcsolat</translation>
    </message>
    <message id="desktop_ui_write_vexamet_error_text">
        <source>This feature is only available when connected to a Vexamet device.</source>
        <translation>Ez a funkció csak Vexamet készülékhez csatlakozva érhető el.</translation>
    </message>
    <message id="desktop_ui_write_vexamet_toomany_title">
        <source>Too many accounts</source>
        <translation>Túl sok fiók</translation>
    </message>
    <message id="desktop_ui_write_vexamet_toomany_text">
        <source>Please select no more than 20 accounts.</source>
        <translation>Legfeljebb 20 fiókot válasszon ki.</translation>
    </message>
    <message id="desktop_ui_write_vexamet_ok_title">
        <source>Accounts exported</source>
        <translation>Fiókok exportálva</translation>
    </message>
    <message id="desktop_ui_write_vexamet_ok_text">
        <source>The selected accounts have been written to the Vexamet.</source>
        <translation>A program a kiválasztott fiókokat a Vexametre írta.</translation>
    </message>
    <message id="brivapp_fragment_active_chlorine_title">
        <source>Active Chlorine</source>
        <translation>Aktív klór</translation>
    </message>
    <message id="brivapp_calc_acl_fcl_value">
        <source>Free Chlorine</source>
        <translation>Szabad klór</translation>
    </message>
    <message id="brivapp_calc_acl_ph_value">
        <source>pH Value</source>
        <translation>pH-érték</translation>
    </message>
    <message id="brivapp_calc_acl_cya_value">
        <source>Cyanuric Acid</source>
        <translation>Cianursav</translation>
    </message>
    <message id="brivapp_calc_acl_acl_value_result">
        <source>Active Chlorine</source>
        <translation>Aktív klór</translation>
    </message>
    <message id="brivapp_calc_acl_footnote">
        <source>Calculations are done for samples at 25°C / 77°F. Accuracy is +- 10%.</source>
        <translation>A számítások 25°C / 77°F hőmérsékletű mintákra vonatkoznak. Pontosság: +- 10%.</translation>
    </message>
    <message id="brivapp_calc_acl_descriptor">
        <source>Active chlorine is the part of the free chlorine that is present as hypochlorous acid (HOCl) and is not bound to cyanuric acid. It is what actually disinfects the water: a higher pH and more cyanuric acid leave less of the free chlorine active. Values from 0.05 to 3.0 ppm are the usual range for pool water.</source>
        <translation>Az aktív klór a szabad klórnak az a része, amely hipoklórossav (HOCl) formájában van jelen, és nem kötődik cianursavhoz. Valójában ez fertőtleníti a vizet: minél magasabb a pH és minél több a cianursav, annál kisebb része marad aktív a szabad klórnak. A 0.05 és 3.0 ppm közötti értékek a medencevíz szokásos tartományát jelentik.</translation>
    </message>
    <message id="desktop_sw_ble_connect_title">
        <source>Connect Photometer</source>
        <translation>Fotométer csatlakoztatása</translation>
    </message>
    <message id="brivapp_text_adapt_offl">
        <source>Adapter offline</source>
        <translation>Az adapter offline</translation>
    </message>
    <message id="brivapp_text_switch_on_bt">
        <source>Please switch on your Bluetooth adapter and push the scan button</source>
        <translation>Kapcsolja be a Bluetooth-adaptert, és nyomja meg a keresés gombot</translation>
    </message>
    <message id="desktop_ui_fragscan_scanning_dotdotdot">
        <source>Scanning...</source>
        <translation>Keresés...</translation>
    </message>
    <message id="brivapp_err_ble">
        <source>BLE Error</source>
        <translation>BLE-hiba</translation>
    </message>
    <message id="desktop_vexamet_update_required_title">
        <source>Update required</source>
        <translation>Frissítés szükséges</translation>
    </message>
    <message id="desktop_vexamet_update_required_text">
        <source>Your Vexamet device is in bootloader mode and requires an update. Update now?</source>
        <translation>A Vexamet készüléke rendszerbetöltő módban van, és frissítést igényel. Frissíti most?</translation>
    </message>
    <message id="brivapp_fragment_chemistry_title">
        <source>Chemistry</source>
        <translation>Kémia</translation>
    </message>
    <message id="brivapp_chemistry_parameter_calculators">
        <source>Calculators</source>
        <translation>Kalkulátorok</translation>
    </message>
    <message id="brivapp_chemistry_rsilsi_button">
        <source>RSI/LSI Index</source>
        <translation>RSI/LSI index</translation>
    </message>
    <message id="brivapp_chemistry_active_chlorine_button">
        <source>Active Chlorine</source>
        <translation>Aktív klór</translation>
    </message>
    <message id="brivapp_wtp_list_title">
        <source>Water Treatment Products</source>
        <translation>Vízkezelő szerek</translation>
    </message>
    <message id="brivapp_chemistry_ideal_ranges_button">
        <source>Ideal Ranges</source>
        <translation>Ideális tartományok</translation>
    </message>
    <message id="brivapp_frag_idealranges_title">
        <source>Ideal Ranges</source>
        <translation>Ideális tartományok</translation>
    </message>
    <message id="desktop_ui_fragment_welcome_software_version">
        <source>Software version: </source>
        <translation>Szoftververzió: </translation>
    </message>
    <message id="desktop_ui_fragment_welcome_database_version">
        <source>Database version:</source>
        <translation>Adatbázis-verzió:</translation>
    </message>
    <message id="desktop_sw_fraginit_starting_dotdotdot">
        <source>Starting Application...</source>
        <translation>Az alkalmazás indul...</translation>
    </message>
    <message id="desktop_sw_fraginit_import_failed">
        <source>The older database could not be imported.</source>
        <translation>A régebbi adatbázist nem sikerült importálni.</translation>
    </message>
    <message id="desktop_sw_fraginit_skipped_time_missing">
        <source>without a time: %1</source>
        <translation>időpont nélkül: %1</translation>
    </message>
    <message id="desktop_sw_fraginit_skipped_time_integer">
        <source>with a number where the time belongs: %1</source>
        <translation>az időpont helyén számmal: %1</translation>
    </message>
    <message id="desktop_sw_fraginit_skipped_time_unreadable">
        <source>with a time that cannot be read: %1</source>
        <translation>olvashatatlan időponttal: %1</translation>
    </message>
    <message id="desktop_sw_fraginit_skipped_time_impossible">
        <source>with a date or time that does not exist: %1</source>
        <translation>nem létező dátummal vagy időponttal: %1</translation>
    </message>
    <message id="desktop_sw_fraginit_skipped_reference_missing">
        <source>whose account, parameter or method is missing: %1</source>
        <translation>hiányzó fiókkal, paraméterrel vagy módszerrel: %1</translation>
    </message>
    <message id="desktop_sw_fraginit_skipped" numerus="yes">
        <source>%n measurements of the older database were not imported:</source>
        <translation>
            <numerusform>A régebbi adatbázisból %n mérés importálása kimaradt:</numerusform>
        </translation>
    </message>
    <message id="brivapp_mainmenu_accounts">
        <source>Accounts</source>
        <translation>Fiókok</translation>
    </message>
    <message id="corbinel_mainmenu_newmeasurement">
        <source>New Measurement</source>
        <translation>Új mérés</translation>
    </message>
    <message id="corbinel_mainmenu_cloud">
        <source>Cloud Service</source>
        <translation>Felhőszolgáltatás</translation>
    </message>
    <message id="corbinel_mainmenu_connect_device">
        <source>Connect Photometer</source>
        <translation>Fotométer csatlakoztatása</translation>
    </message>
    <message id="brivapp_mainmenu_your_device">
        <source>Your Device</source>
        <translation>Az Ön készüléke</translation>
    </message>
    <message id="brivapp_mainmenu_chemistry">
        <source>Chemistry</source>
        <translation>Kémia</translation>
    </message>
    <message id="brivapp_mainmenu_settings">
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message id="brivapp_mainmenu_support">
        <source>Support</source>
        <translation>Támogatás</translation>
    </message>
    <message id="desktop_ui_revisions_title">
        <source>Edit History</source>
        <translation>Szerkesztési előzmények</translation>
    </message>
    <message id="brivapp_fragment_measfilter_title">
        <source>Set Filter</source>
        <translation>Szűrő beállítása</translation>
    </message>
    <message id="brivapp_measfilter_is_active">
        <source>Filter Active</source>
        <translation>Szűrő aktív</translation>
    </message>
    <message id="brivapp_measfilter_by_range">
        <source>Filter Under/Overrange</source>
        <translation>Tartományon kívüli szűrés</translation>
    </message>
    <message id="brivapp_measfilter_by_time_recent">
        <source>Filter by time</source>
        <translation>Szűrés idő szerint</translation>
    </message>
    <message id="brivapp_measfilter_by_time_span">
        <source>Filter by timespan</source>
        <translation>Szűrés időszak szerint</translation>
    </message>
    <message id="brivapp_measfilter_by_parameter">
        <source>Filter by parameter</source>
        <translation>Szűrés paraméter szerint</translation>
    </message>
    <message id="brivapp_measfilter_recent_last_week">
        <source>Last Week</source>
        <translation>Múlt hét</translation>
    </message>
    <message id="brivapp_measfilter_recent_last_month">
        <source>Last Month</source>
        <translation>Múlt hónap</translation>
    </message>
    <message id="brivapp_measfilter_recent_last_year">
        <source>Last Year</source>
        <translation>Múlt év</translation>
    </message>
    <message id="brivapp_measfilter_date_select_begin">
        <source>Start Date:</source>
        <translation>Kezdő dátum:</translation>
    </message>
    <message id="brivapp_measfilter_date_select_end">
        <source>End Date:</source>
        <translation>Záró dátum:</translation>
    </message>
    <message id="brivapp_measfilter_date_error_range_title">
        <source>Invalid Timeframe!</source>
        <translation>Érvénytelen időszak!</translation>
    </message>
    <message id="brivapp_measfilter_date_error_range_body">
        <source>The start date must be earlier than the end date.</source>
        <translation>A kezdő dátumnak korábbinak kell lennie a záró dátumnál.</translation>
    </message>
    <message id="brivapp_fragment_account_details_title">
        <source>Details</source>
        <translation>Részletek</translation>
    </message>
    <message id="desktop_ui_measurement_scenario">
        <source>Method</source>
        <translation>Módszer</translation>
    </message>
    <message id="desktop_ui_measurement_parameter">
        <source>Parameter</source>
        <translation>Paraméter</translation>
    </message>
    <message id="desktop_ui_measurement_valid_range">
        <source>Test Range</source>
        <translation>Méréstartomány</translation>
    </message>
    <message id="desktop_ui_measurement_user_range">
        <source>Ideal Range</source>
        <translation>Ideális tartomány</translation>
    </message>
    <message id="desktop_ui_measurement_result_value">
        <source>Result Value</source>
        <translation>Eredmény</translation>
    </message>
    <message id="desktop_ui_measurement_result_status">
        <source>Result Status</source>
        <translation>Eredmény állapota</translation>
    </message>
    <message id="desktop_ui_measurement_time_taken">
        <source>Time Taken</source>
        <translation>Mérés ideje</translation>
    </message>
    <message id="desktop_ui_measurement_device_serial">
        <source>Device S/N</source>
        <translation>Készülék S/N</translation>
    </message>
    <message id="desktop_ui_measurement_time_changed">
        <source>Last changed</source>
        <translation>Utolsó módosítás</translation>
    </message>
    <message id="desktop_ui_measurement_comment">
        <source>Comment</source>
        <translation>Megjegyzés</translation>
    </message>
    <message id="desktop_ui_result_edit_result">
        <source>Edit result</source>
        <translation>Eredmény szerkesztése</translation>
    </message>
    <message id="brivapp_measure_comment_title">
        <source>Comment</source>
        <translation>Megjegyzés</translation>
    </message>
    <message id="desktop_ui_result_dosage_recommendation">
        <source>Dosage recommendation</source>
        <translation>Adagolási javaslat</translation>
    </message>
    <message id="brivapp_idealranges_activeset">
        <source>Set Ideal Ranges</source>
        <translation>Ideális tartományok beállítása</translation>
    </message>
    <message id="desktop_ui_result_idealrange_not_set">
        <source>not set</source>
        <translation>nincs beállítva</translation>
    </message>
    <message id="brivapp_dialog_enter_new_value">
        <source>Enter new Value</source>
        <translation>Új érték megadása</translation>
    </message>
    <message id="brivapp_enter_ideal_min_title">
        <source>Ideal Range MIN</source>
        <translation>Ideális tartomány MIN</translation>
    </message>
    <message id="brivapp_enter_ideal_min_body">
        <source>Enter new ideal minimum Value</source>
        <translation>Adja meg az új ideális minimumértéket</translation>
    </message>
    <message id="brivapp_enter_ideal_max_title">
        <source>Ideal Range MAX</source>
        <translation>Ideális tartomány MAX</translation>
    </message>
    <message id="brivapp_enter_ideal_max_body">
        <source>Enter new ideal maximum Value</source>
        <translation>Adja meg az új ideális maximumértéket</translation>
    </message>
    <message id="brivapp_editvalue_title">
        <source>Edit value</source>
        <translation>Érték szerkesztése</translation>
    </message>
    <message id="brivapp_edotvalue_body">
        <source>Enter new value</source>
        <translation>Adja meg az új értéket</translation>
    </message>
    <message id="brivapp_measure_comment_body">
        <source>Enter new comment text</source>
        <translation>Adja meg az új megjegyzést</translation>
    </message>
    <message id="desktop_ui_dsr_error_range_title">
        <source>Value out of range</source>
        <translation>Tartományon kívüli érték</translation>
    </message>
    <message id="desktop_ui_dsr_error_range_body">
        <source>Cannot give a dosage recommendation for result values out of range.</source>
        <translation>Tartományon kívüli eredményértékekhez nem adható adagolási javaslat.</translation>
    </message>
    <message id="desktop_ui_dsr_error_nopool_title">
        <source>No water-source</source>
        <translation>Nincs vízforrás</translation>
    </message>
    <message id="desktop_ui_dsr_error_nopool_body">
        <source>No water-source set up for this account.</source>
        <translation>Ehhez a fiókhoz nincs vízforrás beállítva.</translation>
    </message>
    <message id="brivapp_measurement_dsr_target_value_title">
        <source>Dosage Recommandation</source>
        <translation>Adagolási javaslat</translation>
    </message>
    <message id="brivapp_measurement_dsr_target_value_text">
        <source>Enter desired value:</source>
        <translation>Adja meg a kívánt értéket:</translation>
    </message>
    <message id="desktop_ui_dsr_none_found_body">
        <source>No chemicals found to %a this parameter. Navigate to Chemicals to create one.</source>
        <translation>Nincs „%a” hatású vízkezelő szer ehhez a paraméterhez. Hozzon létre egyet a Vízkezelő szerek menüpontban.</translation>
    </message>
    <message id="desktop_ui_dsr_none_found_title">
        <source>No chemicals found</source>
        <translation>Nem található vízkezelő szer</translation>
    </message>
    <message id="desktop_sw_fragmeasurements_details">
        <source>Details</source>
        <translation>Részletek</translation>
    </message>
    <message id="corbinel_measures_tab_title_measurements">
        <source>Measurements</source>
        <translation>Mérések</translation>
    </message>
    <message id="corbinel_measures_tab_title_details">
        <source>Details</source>
        <translation>Részletek</translation>
    </message>
    <message id="desktop_ui_measurements_saved">
        <source>Measurements saved:</source>
        <translation>Mentett mérések:</translation>
    </message>
    <message id="desktop_ui_measurements_activity">
        <source>Activity:</source>
        <translation>Aktivitás:</translation>
    </message>
    <message id="brivapp_measures_filter_active_notice">
        <source>Filter is active!</source>
        <translation>A szűrő aktív!</translation>
    </message>
    <message id="brivapp_measures_delete_all_body" numerus="yes">
        <source>Are you sure you want to delete %n measurement(s)?</source>
        <translation>
            <numerusform>Biztosan törölni szeretne %n mérést?</numerusform>
        </translation>
    </message>
    <message id="brivapp_measures_delete_question_title">
        <source>Delete Measurements</source>
        <translation>Mérések törlése</translation>
    </message>
    <message id="brivapp_measures_delete_all_question_body">
        <source>Are you sure you want to delete all measurements of this account?</source>
        <translation>Biztosan törölni szeretné ennek a fióknak az összes mérését?</translation>
    </message>
    <message id="brivapp_measures_delete_account_title">
        <source>Delete Account</source>
        <translation>Fiók törlése</translation>
    </message>
    <message id="brivapp_measures_delete_account_body">
        <source>Are you sure you want to delete this account?</source>
        <translation>Biztosan törölni szeretné ezt a fiókot?</translation>
    </message>
    <message id="brivapp_manual_select_parameter_title">
        <source>Select Parameter</source>
        <translation>Paraméter kiválasztása</translation>
    </message>
    <message id="brivapp_newresult_setvalue_title">
        <source>Select Value</source>
        <translation>Érték kiválasztása</translation>
    </message>
    <message id="brivapp_newresult_setvalue_body">
        <source>Set Value</source>
        <translation>Érték beállítása</translation>
    </message>
    <message id="corbinel_fragment_newmeasurement_ribbon">
        <source>New Measurement</source>
        <translation>Új mérés</translation>
    </message>
    <message id="corbinel_account_measures_move">
        <source>Move Measurements</source>
        <translation>Mérések áthelyezése</translation>
    </message>
    <message id="corbinel_account_measures_delete">
        <source>Delete Measurements</source>
        <translation>Mérések törlése</translation>
    </message>
    <message id="corbinel_account_detail_delete">
        <source>Delete Account</source>
        <translation>Fiók törlése</translation>
    </message>
    <message id="desktop_sw_manual_result_title">
        <source>Manual Result</source>
        <translation>Kézi eredmény</translation>
    </message>
    <message id="corbinel_fragment_newmeasurement_title">
        <source>New Measurement</source>
        <translation>Új mérés</translation>
    </message>
    <message id="desktop_sw_newmeasure_remotecontrol">
        <source>Remote Control</source>
        <translation>Távvezérlés</translation>
    </message>
    <message id="desktop_sw_newmeasure_manualresult">
        <source>Add Result</source>
        <translation>Eredmény hozzáadása</translation>
    </message>
    <message id="desktop_sw_newmeasure_sel_account">
        <source>Selected Account:</source>
        <translation>Kiválasztott fiók:</translation>
    </message>
    <message id="desktop_sw_newmeasure_sel_method">
        <source>Selected Method:</source>
        <translation>Kiválasztott módszer:</translation>
    </message>
    <message id="desktop_sw_newmeasure_req_reagents">
        <source>Required Reagents:</source>
        <translation>Szükséges reagensek:</translation>
    </message>
    <message id="desktop_sw_newmeasure_sel_parameter">
        <source>Selected Parameter:</source>
        <translation>Kiválasztott paraméter:</translation>
    </message>
    <message id="desktop_sw_newmeasure_sel_testrange">
        <source>Test Range:</source>
        <translation>Méréstartomány:</translation>
    </message>
    <message id="desktop_ui_idealrange_setmin">
        <source>Set Ideal Minimum</source>
        <translation>Ideális minimum beállítása</translation>
    </message>
    <message id="desktop_ui_idealrange_setmax">
        <source>Set Ideal Maximum</source>
        <translation>Ideális maximum beállítása</translation>
    </message>
    <message id="desktop_sw_vexamet_remote_notconnected_title">
        <source>Not Connected</source>
        <translation>Nincs kapcsolat</translation>
    </message>
    <message id="desktop_sw_vexamet_remote_notconnected_text">
        <source>Not connected to a Vexamet device or Vexamet not ready.</source>
        <translation>Nincs Vexamet készülékhez csatlakozva, vagy a Vexamet nem áll készen.</translation>
    </message>
    <message id="desktop_sw_manual_new_result_text">
        <source>Insert a new result with the chosen value</source>
        <translation>Új eredmény rögzítése a választott értékkel</translation>
    </message>
    <message id="desktop_sw_manual_result_text">
        <source>New result added.</source>
        <translation>Új eredmény hozzáadva.</translation>
    </message>
    <message id="desktop_ui_fragment_parameters">
        <source>Parameters</source>
        <translation>Paraméterek</translation>
    </message>
    <message id="brivapp_calc_rsi_descriptor_new">
        <source>Langelier Saturation Index (LSI)
More information on these values are available on our website at %a</source>
        <translation>Langelier-féle telítettségi index (LSI)
További információ ezekről az értékekről weboldalunkon: %a</translation>
    </message>
    <message id="brivapp_fragment_rsilsi_title">
        <source>Index Calculation</source>
        <translation>Indexszámítás</translation>
    </message>
    <message id="desktop_ui_toolbox_rsipsi_temperature_C">
        <source>Temperature (°C)</source>
        <translation>Hőmérséklet (°C)</translation>
    </message>
    <message id="desktop_ui_toolbox_rsipsi_phvalue">
        <source>pH Value</source>
        <translation>pH-érték</translation>
    </message>
    <message id="desktop_ui_toolbox_rsipsi_alkalinity">
        <source>Alkalinity (CaCO3 ppm)</source>
        <translation>Lúgosság (CaCO3 ppm)</translation>
    </message>
    <message id="desktop_ui_toolbox_rsipsi_hardness">
        <source>Hardness (Ca2+ ppm)</source>
        <translation>Keménység (Ca2+ ppm)</translation>
    </message>
    <message id="desktop_ui_toolbox_rsipsi_tdsolids">
        <source>Total dissolved solids</source>
        <translation>Összes oldott anyag</translation>
    </message>
    <message id="brivapp_calc_rsi_phs_result_label">
        <source>pHs Value</source>
        <translation>pHs-érték</translation>
    </message>
    <message id="brivapp_calc_rsi_lsi_result_label">
        <source>Langelier Saturation Index</source>
        <translation>Langelier-féle telítettségi index</translation>
    </message>
    <message id="brivapp_calc_rsi_rsi_result_label">
        <source>Ryznar Stability Index</source>
        <translation>Ryznar-féle stabilitási index</translation>
    </message>
    <message id="desktop_sw_fragment_accountselect_title">
        <source>Select Account</source>
        <translation>Fiók kiválasztása</translation>
    </message>
    <message id="corbinel_fragment_datetime_title">
        <source>Date and Time</source>
        <translation>Dátum és idő</translation>
    </message>
    <message id="desktop_sw_select_method_title">
        <source>Select Method</source>
        <translation>Módszer kiválasztása</translation>
    </message>
    <message id="desktop_ui_mainmenu_setup">
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message id="shell_screen_not_available">
        <source>This screen is not available in this version.</source>
        <translation>Ez a képernyő ebben a verzióban nem érhető el.</translation>
    </message>
    <message id="brivapp_frag_support_title">
        <source>Support</source>
        <translation>Támogatás</translation>
    </message>
    <message id="desktop_ui_support_manuals_vx">
        <source>Vexamet User Manuals</source>
        <translation>Vexamet felhasználói kézikönyvek</translation>
    </message>
    <message id="desktop_ui_support_manuals_brivola">
        <source>Brivola User Manuals</source>
        <translation>Brivola felhasználói kézikönyvek</translation>
    </message>
    <message id="desktop_ui_support_manuals_morlent">
        <source>Morlent Pro User Manual</source>
        <translation>Morlent Pro felhasználói kézikönyv</translation>
    </message>
    <message id="desktop_ui_support_manuals_vx_head">
        <source>Vexamet Web</source>
        <translation>Vexamet a weben</translation>
    </message>
    <message id="desktop_ui_support_manuals_vx_btn">
        <source>Vexamet Website</source>
        <translation>Vexamet webhely</translation>
    </message>
    <message id="desktop_ui_support_manuals_pool_head">
        <source>Brivola Web</source>
        <translation>Brivola a weben</translation>
    </message>
    <message id="desktop_ui_support_manuals_brivola_btn">
        <source>Brivola Website</source>
        <translation>Brivola webhely</translation>
    </message>
    <message id="desktop_ui_support_manual_brivola_faqbtn">
        <source>Brivola FAQ</source>
        <translation>Brivola GYIK</translation>
    </message>
    <message id="desktop_ui_support_manuals_morlent_head">
        <source>Morlent Pro Web</source>
        <translation>Morlent Pro a weben</translation>
    </message>
    <message id="desktop_ui_support_manuals_morlent_btn">
        <source>Morlent Pro Website</source>
        <translation>Morlent Pro webhely</translation>
    </message>
    <message id="desktop_ui_support_manuals_yt_head">
        <source>Youtube Channels</source>
        <translation>YouTube-csatornák</translation>
    </message>
    <message id="desktop_ui_support_manuals_yt_vexamet">
        <source>Vexamet Channel</source>
        <translation>Vexamet csatorna</translation>
    </message>
    <message id="desktop_ui_support_manuals_yt_brivola">
        <source>Brivola Channel</source>
        <translation>Brivola csatorna</translation>
    </message>
    <message id="desktop_ui_support_manuals_yt_morlent">
        <source>Morlent Channel</source>
        <translation>Morlent csatorna</translation>
    </message>
    <message id="desktop_ui_swupdate_downloading">
        <source>Downloading Update...</source>
        <translation>Frissítés letöltése...</translation>
    </message>
    <message id="vexamet_info_fragmenttitle">
        <source>Your Vexamet</source>
        <translation>Az Ön Vexamet készüléke</translation>
    </message>
    <message id="desktop_sw_vxinfo_dotmenu_syncdata">
        <source>Synchronize Data</source>
        <translation>Adatok szinkronizálása</translation>
    </message>
    <message id="desktop_sw_vxinfo_dotmenu_setdevname">
        <source> Set device name</source>
        <translation> Készüléknév beállítása</translation>
    </message>
    <message id="desktop_sw_vxinfo_dotmenu_calibrate">
        <source>Calibration</source>
        <translation>Kalibrálás</translation>
    </message>
    <message id="desktop_sw_vxinfo_dotmenu_devupdate">
        <source>Device Update</source>
        <translation>Készülékfrissítés</translation>
    </message>
    <message id="desktop_sw_vxinfo_dotmenu_clearmeasures">
        <source>Clear Measurements</source>
        <translation>Mérések törlése</translation>
    </message>
    <message id="desktop_sw_vxinfo_dotmenu_disconnectdev">
        <source>Disconnect</source>
        <translation>Leválasztás</translation>
    </message>
    <message id="desktop_sw_vxinfo_form_overview_title">
        <source>Overview</source>
        <translation>Áttekintés</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_devname">
        <source>Device Name</source>
        <translation>Készüléknév</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_devmac">
        <source>MAC Address</source>
        <translation>MAC-cím</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_devbattery">
        <source>Battery Status</source>
        <translation>Akkumulátor állapota</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_dev_accounts">
        <source>Accounts</source>
        <translation>Fiókok</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_dev_measures">
        <source>Measurements</source>
        <translation>Mérések</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_dev_serial_number">
        <source>Serial Number</source>
        <translation>Sorozatszám</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_dev_fw_version">
        <source>Firmware Version</source>
        <translation>Firmware-verzió</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_dev_fw_version_available">
        <source>Available Update</source>
        <translation>Elérhető frissítés</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_dev_db_version">
        <source>Database Version</source>
        <translation>Adatbázis-verzió</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_dev_db_version_available">
        <source>Available Update</source>
        <translation>Elérhető frissítés</translation>
    </message>
    <message id="desktop_sw_vxinfo_tab_overview_title">
        <source>Overview</source>
        <translation>Áttekintés</translation>
    </message>
    <message id="desktop_ui_vexamet_name_changed_title">
        <source>Name changed</source>
        <translation>Név módosítva</translation>
    </message>
    <message id="desktop_ui_vexamet_name_changed_body">
        <source>The Vexamet was renamed to: %a</source>
        <translation>A Vexamet új neve: %a</translation>
    </message>
    <message id="corbinel_import_data_vexamet_title">
        <source>Import Measurement Data</source>
        <translation>Mérési adatok importálása</translation>
    </message>
    <message id="corbinel_import_data_vexamet_body_1" numerus="yes">
        <source>Import %n new accounts and %b new measurements?</source>
        <translation>
            <numerusform>Importál %n új fiókot és %b új mérést?</numerusform>
        </translation>
    </message>
    <message id="corbinel_import_data_vexamet_body_2" numerus="yes">
        <source>Import %n new measurements?</source>
        <translation>
            <numerusform>Importál %n új mérést?</numerusform>
        </translation>
    </message>
    <message id="corbinel_import_data_vexamet_body_3">
        <source>Delete imported data from the Vexamet?</source>
        <translation>Törli az importált adatokat a Vexametről?</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_import_cleardata_title">
        <source>Import data</source>
        <translation>Adatok importálása</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_import_cleardata_text">
        <source>Clear data from the Vexamet after importing?</source>
        <translation>Törli az adatokat a Vexametről az importálás után?</translation>
    </message>
    <message id="desktop_sw_vxinfo_rename_title">
        <source>Enter a new Name</source>
        <translation>Új név megadása</translation>
    </message>
    <message id="desktop_sw_vxinfo_rename_text">
        <source>Enter a new name for your Vexamet.</source>
        <translation>Adjon meg egy új nevet a Vexamet készülékének.</translation>
    </message>
    <message id="desktop_sw_vxinfo_rename_error_title">
        <source>Device Rename Error</source>
        <translation>Készülék-átnevezési hiba</translation>
    </message>
    <message id="desktop_sw_vxinfo_rename_error_text">
        <source>Given name too long! Enter 24 characters or less.

</source>
        <translation>A megadott név túl hosszú! Legfeljebb 24 karaktert adjon meg.

</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_update_already_done_dlg_title">
        <source>Already up to date</source>
        <translation>Már naprakész</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_update_already_done_dlg_text">
        <source>Your Vexamet device already has the latest updates installed!</source>
        <translation>A Vexamet készülékén már a legújabb frissítések vannak telepítve!</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_update_dlg_title">
        <source>Update Vexamet</source>
        <translation>Vexamet frissítése</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_update_dlg_text">
        <source>Make sure the Vexamets batteries are charged or the A/C connector is plugged in. Update now?</source>
        <translation>Győződjön meg arról, hogy a Vexamet akkumulátorai fel vannak töltve, vagy a hálózati adapter csatlakoztatva van. Frissíti most?</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_clear_meas_dlg_title">
        <source>Clear all measurements</source>
        <translation>Összes mérés törlése</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_clear_meas_dlg_text">
        <source>Delete all saved measurements from the Vexamet?</source>
        <translation>Törli az összes mentett mérést a Vexametről?</translation>
    </message>
    <message id="brivapp_fragment_wtp_detail_title">
        <source>Details</source>
        <translation>Részletek</translation>
    </message>
    <message id="desktop_ui_wtpdialog_name_placeholder">
        <source>my chemical</source>
        <translation>saját vegyszer</translation>
    </message>
    <message id="desktop_ui_wtpdialog_group">
        <source>Group</source>
        <translation>Csoport</translation>
    </message>
    <message id="desktop_ui_wtpdialog_name">
        <source>Chemical Name</source>
        <translation>Vegyszer neve</translation>
    </message>
    <message id="desktop_ui_wtpdialog_effect">
        <source>Effect</source>
        <translation>Hatás</translation>
    </message>
    <message id="desktop_ui_wtpdialog_type">
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message id="desktop_ui_wtpdialog_amount">
        <source>Amount</source>
        <translation>Mennyiség</translation>
    </message>
    <message id="desktop_ui_wtpdialog_unit">
        <source>Unit</source>
        <translation>Egység</translation>
    </message>
    <message id="desktop_ui_wtpdialog_eff_volume">
        <source>Effected water volume</source>
        <translation>Kezelt víztérfogat</translation>
    </message>
    <message id="desktop_ui_wtpdialog_eff_volume_unit">
        <source>Water volume unit</source>
        <translation>Víztérfogat egysége</translation>
    </message>
    <message id="desktop_ui_wtpdialog_btn_save">
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message id="desktop_ui_wtpdialog_result_text">
        <source>%amount %userunit change the parameter by:</source>
        <translation>%amount %userunit ennyivel változtatja a paramétert:</translation>
    </message>
    <message id="desktop_ui_wtpdialog_btn_cancel">
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message id="desktop_ui_wtpdialog_title_edit">
        <source>Edit water treatment chemicals</source>
        <translation>Vízkezelő szer szerkesztése</translation>
    </message>
    <message id="desktop_ui_wtpdialog_btn_close">
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message id="desktop_ui_wtpdialog_title_new">
        <source>Add water treatment chemicals</source>
        <translation>Vízkezelő szer hozzáadása</translation>
    </message>
    <message id="desktop_ui_wtpdialog_field_invalid_title">
        <source>Field invalid</source>
        <translation>Érvénytelen mező</translation>
    </message>
    <message id="desktop_ui_wtpdialog_field_invalid_body">
        <source>The chemical name must not be empty.</source>
        <translation>A vegyszer neve nem lehet üres.</translation>
    </message>
    <message id="desktop_ui_wtpdialog_close_changed_title">
        <source>Unsaved changes</source>
        <translation>Nem mentett módosítások</translation>
    </message>
    <message id="desktop_ui_wtpdialog_close_changed_body">
        <source>You have unsaved changes, are you sure you want to close without saving?</source>
        <translation>Nem mentett módosításai vannak. Biztosan bezárja mentés nélkül?</translation>
    </message>
    <message id="desktop_ui_wtp_delete_title">
        <source>Delete product</source>
        <translation>Termék törlése</translation>
    </message>
    <message id="desktop_ui_wtp_delete_text">
        <source>Delete this item?</source>
        <translation>Törli ezt az elemet?</translation>
    </message>
    <message id="brivapp_chemistry_wtp_header">
        <source>Custom Products</source>
        <translation>Egyéni termékek</translation>
    </message>
    <message id="screen_name_init">
        <source>Start</source>
        <translation>Indítás</translation>
    </message>
    <message id="screen_name_mainmenu">
        <source>Main menu</source>
        <translation>Főmenü</translation>
    </message>
    <message id="screen_name_newmeasurement">
        <source>New measurement</source>
        <translation>Új mérés</translation>
    </message>
    <message id="screen_name_setup">
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message id="screen_name_support">
        <source>Support</source>
        <translation>Támogatás</translation>
    </message>
    <message id="screen_name_parameters">
        <source>Parameters and methods</source>
        <translation>Paraméterek és módszerek</translation>
    </message>
    <message id="screen_name_cloud">
        <source>Cloud login</source>
        <translation>Felhőbejelentkezés</translation>
    </message>
    <message id="screen_name_cloudworking">
        <source>Cloud operation</source>
        <translation>Felhőművelet</translation>
    </message>
    <message id="screen_name_cloudaccount">
        <source>Cloud account</source>
        <translation>Felhőfiók</translation>
    </message>
    <message id="screen_name_cloudsharing">
        <source>Data sharing</source>
        <translation>Adatmegosztás</translation>
    </message>
    <message id="screen_name_chemistry">
        <source>Chemistry</source>
        <translation>Kémia</translation>
    </message>
    <message id="screen_name_rsilsi">
        <source>Saturation index</source>
        <translation>Telítettségi index</translation>
    </message>
    <message id="screen_name_idealranges">
        <source>Ideal ranges</source>
        <translation>Ideális tartományok</translation>
    </message>
    <message id="screen_name_activechlorine">
        <source>Active chlorine</source>
        <translation>Aktív klór</translation>
    </message>
    <message id="screen_name_wtplist">
        <source>Water-treatment products</source>
        <translation>Vízkezelő szerek</translation>
    </message>
    <message id="screen_name_wtpdetail">
        <source>Water-treatment product</source>
        <translation>Vízkezelő szer</translation>
    </message>
    <message id="screen_name_accounts">
        <source>Accounts</source>
        <translation>Fiókok</translation>
    </message>
    <message id="screen_name_account">
        <source>Account</source>
        <translation>Fiók</translation>
    </message>
    <message id="screen_name_measurements">
        <source>Measurements</source>
        <translation>Mérések</translation>
    </message>
    <message id="screen_name_measfilter">
        <source>Measurement filter</source>
        <translation>Mérésszűrő</translation>
    </message>
    <message id="screen_name_measurement">
        <source>Measurement</source>
        <translation>Mérés</translation>
    </message>
    <message id="screen_name_blescan">
        <source>Scan and connect</source>
        <translation>Keresés és csatlakozás</translation>
    </message>
    <message id="screen_name_bleinfo">
        <source>Brivola</source>
        <translation>Brivola</translation>
    </message>
    <message id="screen_name_vexametinfo">
        <source>Vexamet</source>
        <translation>Vexamet</translation>
    </message>
    <message id="screen_name_vexametmeasure">
        <source>Remote measurement</source>
        <translation>Távmérés</translation>
    </message>
    <message id="screen_name_vexametbootldr">
        <source>Vexamet update</source>
        <translation>Vexamet frissítése</translation>
    </message>
    <message id="screen_name_vexametcalibrate">
        <source>Vexamet calibration</source>
        <translation>Vexamet kalibrálása</translation>
    </message>
    <message id="screen_name_selectmethod">
        <source>Select method</source>
        <translation>Módszer kiválasztása</translation>
    </message>
    <message id="screen_name_selectdatetime">
        <source>Date and time</source>
        <translation>Dátum és idő</translation>
    </message>
    <message id="screen_name_selectaccount">
        <source>Select account</source>
        <translation>Fiók kiválasztása</translation>
    </message>
    <message id="corbinel_num_measurements_none">
        <source>none</source>
        <translation>nincs</translation>
    </message>
    <message id="corbinel_last_measurement_never">
        <source>never</source>
        <translation>soha</translation>
    </message>
    <message id="corbinel_accountlistitem_measurements">
        <source>Measurements:</source>
        <translation>Mérések:</translation>
    </message>
    <message id="brivapp_calc_status_enabled">
        <source>Enabled</source>
        <translation>Engedélyezve</translation>
    </message>
    <message id="brivapp_calc_status_disabled">
        <source>Disabled</source>
        <translation>Letiltva</translation>
    </message>
    <message id="desktop_ui_paramsearchbox_search">
        <source>Search:</source>
        <translation>Keresés:</translation>
    </message>
    <message id="desktop_ui_select">
        <source>Select</source>
        <translation>Kiválasztás</translation>
    </message>
    <message id="desktop_ui_paramsearchbox_unfoldall">
        <source>Unfold all</source>
        <translation>Összes kibontása</translation>
    </message>
    <message id="desktop_ui_paramsearchbox_foldall">
        <source>Fold all</source>
        <translation>Összes összecsukása</translation>
    </message>
    <message id="brivapp_text_connectingp">
        <source>Connecting...</source>
        <translation>Csatlakozás...</translation>
    </message>
    <message id="desktop_ui_fragblescan_scan_vexamet">
        <source>Scan Vexamet</source>
        <translation>Vexamet keresése</translation>
    </message>
    <message id="brivapp_btn_scan">
        <source>Scan</source>
        <translation>Keresés</translation>
    </message>
    <message id="brivapp_idealranges_parameter">
        <source>Parameter:</source>
        <translation>Paraméter:</translation>
    </message>
    <message id="brivapp_idealranges_limitrange">
        <source>Limit Range:</source>
        <translation>Tartományhatár:</translation>
    </message>
    <message id="brivapp_idealranges_checktext">
        <source>Set on import</source>
        <translation>Beállítás importáláskor</translation>
    </message>
    <message id="desktop_ui_internetmp_update_server">
        <source>Update Server</source>
        <translation>Frissítési szerver</translation>
    </message>
    <message id="desktop_ui_update_working_dotdotdot">
        <source>Working...</source>
        <translation>Folyamatban...</translation>
    </message>
    <message id="desktop_ui_internetmp_update_status">
        <source>Update available</source>
        <translation>Frissítés érhető el</translation>
    </message>
    <message id="desktop_ui_internetmp_cloud_status">
        <source>Cloud Server</source>
        <translation>Felhőszerver</translation>
    </message>
    <message id="desktop_ui_mainmenusub_cloud_unsychronized">
        <source>Unsynchronized...</source>
        <translation>Nincs szinkronizálva...</translation>
    </message>
    <message id="desktop_ui_vmp_software">
        <source>Software version</source>
        <translation>Szoftververzió</translation>
    </message>
    <message id="desktop_ui_vmp_database">
        <source>Database version</source>
        <translation>Adatbázis-verzió</translation>
    </message>
    <message id="desktop_ui_internetmp_cloud_status_signed_in">
        <source>Signed in</source>
        <translation>Bejelentkezve</translation>
    </message>
    <message id="desktop_ui_internetmp_cloud_status_disabled">
        <source>Disabled</source>
        <translation>Letiltva</translation>
    </message>
    <message id="desktop_ui_updater_available_yes">
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
    <message id="desktop_ui_updater_available_server_online">
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message id="desktop_ui_updater_available_no">
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message id="desktop_ui_updater_error">
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message id="desktop_ui_settings_operator_name">
        <source>Operator Name</source>
        <translation>Kezelő neve</translation>
    </message>
    <message id="desktop_ui_revision_th_rvtime">
        <source>Edit Date: %a</source>
        <translation>Szerkesztés dátuma: %a</translation>
    </message>
    <message id="desktop_ui_revision_tb_changed">
        <source>Changed %a</source>
        <translation>Módosítva: %a</translation>
    </message>
    <message id="desktop_ui_revision_tb_prevv">
        <source>Previous Value: %a</source>
        <translation>Előző érték: %a</translation>
    </message>
    <message id="desktop_ui_revision_tb_newv">
        <source>New Value: %a</source>
        <translation>Új érték: %a</translation>
    </message>
    <message id="desktop_ui_db_import_restore_title">
        <source>Restore Database Backup</source>
        <translation>Adatbázis visszaállítása mentésből</translation>
    </message>
    <message id="desktop_ui_settings_save_btn">
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message id="desktop_sw_settings_profile_title">
        <source>Profile Settings</source>
        <translation>Profilbeállítások</translation>
    </message>
    <message id="desktop_ui_settings_language_select">
        <source>Application Language</source>
        <translation>Alkalmazás nyelve</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_title">
        <source>Database Setup</source>
        <translation>Adatbázis beállítása</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbexport">
        <source>Database Export</source>
        <translation>Adatbázis exportálása</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbexport_text">
        <source>Saves a complete copy of the database (accounts, measurements, products and settings) to a file of your choice. Keep it somewhere safe to restore it later or on another computer.</source>
        <translation>Az adatbázis teljes másolatát (fiókok, mérések, termékek és beállítások) egy Ön által választott fájlba menti. Tárolja biztonságos helyen, hogy később vagy egy másik számítógépen visszaállíthassa.</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbexport_btn">
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbimport">
        <source>Database Import</source>
        <translation>Adatbázis importálása</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbimport_text">
        <source>Replaces the current database with a backup saved on this page. Everything stored since that backup is lost; the application restarts afterwards.</source>
        <translation>A jelenlegi adatbázist egy ezen az oldalon készített biztonsági mentésre cseréli. Minden, amit a mentés óta tárolt, elvész; ezután az alkalmazás újraindul.</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbimport_btn">
        <source>Restore</source>
        <translation>Visszaállítás</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbreset">
        <source>Database Reset</source>
        <translation>Adatbázis alaphelyzetbe állítása</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbreset_text">
        <source>Deletes all accounts, measurements, water-treatment products and data shares on this computer and logs out of the cloud. Your settings are kept.</source>
        <translation>Törli az összes fiókot, mérést, vízkezelő szert és adatmegosztást ezen a számítógépen, és kijelentkezik a felhőből. A beállításai megmaradnak.</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbreset_btn">
        <source>Reset</source>
        <translation>Alaphelyzetbe állítás</translation>
    </message>
    <message id="desktop_ui_settings_input_error_title">
        <source>Input error</source>
        <translation>Beviteli hiba</translation>
    </message>
    <message id="desktop_ui_settings_input_error_opname_empty">
        <source>Operator Name must not be empty.</source>
        <translation>A kezelő neve nem lehet üres.</translation>
    </message>
    <message id="desktop_ui_config_application_restart_title">
        <source>Restart required</source>
        <translation>Újraindítás szükséges</translation>
    </message>
    <message id="desktop_ui_config_application_restart_body">
        <source>The application must be restarted for the changes to take effect. Restart now?</source>
        <translation>A módosítások érvénybe lépéséhez újra kell indítani az alkalmazást. Újraindítja most?</translation>
    </message>
    <message id="desktop_ui_db_export_backup_title">
        <source>Create Database Backup</source>
        <translation>Adatbázis biztonsági mentése</translation>
    </message>
    <message id="desktop_ui_db_export_error_copy_failed">
        <source>Database backup failed! Make sure you have enough disc space available and have the required permissions to write at the target location.</source>
        <translation>Az adatbázis biztonsági mentése nem sikerült! Ellenőrizze, hogy van-e elég szabad lemezterület, és van-e írási joga a célhelyhez.</translation>
    </message>
    <message id="desktop_ui_db_import_export_success">
        <source>Database backup saved to: %a</source>
        <translation>Az adatbázis biztonsági mentése ide került: %a</translation>
    </message>
    <message id="desktop_ui_db_import_restore_warning">
        <source>This operation will overwrite your current database and replace it with your backup file!</source>
        <translation>Ez a művelet felülírja a jelenlegi adatbázist, és a biztonsági mentés fájljára cseréli!</translation>
    </message>
    <message id="desktop_sw_dbimport_failed_title">
        <source>Import failed</source>
        <translation>Sikertelen importálás</translation>
    </message>
    <message id="desktop_sw_dbimport_failed_text">
        <source>Database import failed. Make sure the database was created from a Tellamo backup!</source>
        <translation>Az adatbázis importálása nem sikerült. Ellenőrizze, hogy az adatbázis Tellamo biztonsági mentésből származik-e!</translation>
    </message>
    <message id="desktop_ui_db_import_restore_success">
        <source>Database successfully restored. The application will now restart.</source>
        <translation>Az adatbázis visszaállítása sikerült. Az alkalmazás most újraindul.</translation>
    </message>
    <message id="desktop_sw_resetdb_title">
        <source>Reset Database</source>
        <translation>Adatbázis alaphelyzetbe állítása</translation>
    </message>
    <message id="desktop_sw_resetdb_text">
        <source>All accounts, measurements, water-treatment products and data shares on this computer will be deleted, and the cloud login is removed. Your settings are kept. Data in your cloud account is not affected. Reset the database now?</source>
        <translation>A számítógépen lévő összes fiók, mérés, vízkezelő szer és adatmegosztás törlődik, és a felhőbejelentkezés is megszűnik. A beállításai megmaradnak. A felhőfiókjában lévő adatokat ez nem érinti. Alaphelyzetbe állítja most az adatbázist?</translation>
    </message>
    <message id="desktop_sw_dbreset_title">
        <source>Reset Database</source>
        <translation>Adatbázis alaphelyzetbe állítása</translation>
    </message>
    <message id="desktop_sw_dbreset_text">
        <source>Database has been reset. Please restart the application.</source>
        <translation>Az adatbázis alaphelyzetbe állt. Indítsa újra az alkalmazást.</translation>
    </message>
    <message id="desktop_sw_dbreset_failed_text">
        <source>The database could not be reset: %1</source>
        <translation>Nem sikerült alaphelyzetbe állítani az adatbázist: %1</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_clear_one_meas_dlg_title">
        <source>Clear account measurements</source>
        <translation>Fiók méréseinek törlése</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_clear_one_meas_dlg_text">
        <source>Delete all saved measurements from this account?</source>
        <translation>Törli az összes mentett mérést ebből a fiókból?</translation>
    </message>
    <message id="desktop_sw_vx_delete_account_title">
        <source>Delete Vexamet Account</source>
        <translation>Vexamet-fiók törlése</translation>
    </message>
    <message id="desktop_sw_vx_delete_account_body">
        <source>Delete selected account? All measurements of this account will also be deleted.</source>
        <translation>Törli a kiválasztott fiókot? A fiók összes mérése is törlődik.</translation>
    </message>
    <message id="brivapp_text_yourdev">
        <source>Your Device</source>
        <translation>Az Ön készüléke</translation>
    </message>
    <message id="brivapp_text_selectacc">
        <source>Select Account:</source>
        <translation>Fiók kiválasztása:</translation>
    </message>
    <message id="brivapp_OTA_in_progress">
        <source>Firmware Update in progress...</source>
        <translation>Firmware-frissítés folyamatban...</translation>
    </message>
    <message id="brivapp_OTA_please_be_patient">
        <source>This process can take up to 10 minutes, please be patient. Do not close the App and do not lock your phones screen until the process is complete.</source>
        <translation>A folyamat akár 10 percig is eltarthat, kérjük, legyen türelemmel. A folyamat befejezéséig ne zárja be az alkalmazást, és ne zárolja a telefon képernyőjét.</translation>
    </message>
    <message id="brivapp_btn_disconnect">
        <source>Disconnect</source>
        <translation>Leválasztás</translation>
    </message>
    <message id="brivapp_title_error">
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message id="brivapp_text_proderror">
        <source>Protocol error!</source>
        <translation>Protokollhiba!</translation>
    </message>
    <message id="brivapp_text_devn">
        <source>Device Name:</source>
        <translation>Készülék neve:</translation>
    </message>
    <message id="brivapp_text_sern">
        <source>Serial Number:</source>
        <translation>Sorozatszám:</translation>
    </message>
    <message id="brivapp_text_firm">
        <source>Firmware:</source>
        <translation>Firmware:</translation>
    </message>
    <message id="brivapp_text_mem">
        <source>Memory:</source>
        <translation>Memória:</translation>
    </message>
    <message id="brivapp_text_time">
        <source>Device Time:</source>
        <translation>Készülék ideje:</translation>
    </message>
    <message id="brivapp_import_measurements_dialog_body">
        <source>Import %a test results from the Brivola?</source>
        <translation>Importál %a mérési eredményt a Brivoláról?</translation>
    </message>
    <message id="brivapp_import_measurements_dialog_head">
        <source>Import Measurements</source>
        <translation>Mérések importálása</translation>
    </message>
    <message id="brivapp_text_importcomp">
        <source>Import complete</source>
        <translation>Az importálás befejeződött</translation>
    </message>
    <message id="brivapp_text_measimpoandrem">
        <source>All saved measurements were imported and removed from the Brivola.</source>
        <translation>Minden mentett mérés importálva lett, és törlődött a Brivoláról.</translation>
    </message>
    <message id="brivapp_import_failed_title">
        <source>Import failed</source>
        <translation>Sikertelen importálás</translation>
    </message>
    <message id="brivapp_OTA_dialog_title">
        <source>Update Brivola</source>
        <translation>Brivola frissítése</translation>
    </message>
    <message id="brivapp_OTA_dialog_body">
        <source>An update for your Brivola device is available. Update now?</source>
        <translation>Frissítés érhető el a Brivola készülékéhez. Frissíti most?</translation>
    </message>
    <message id="brivapp_OTA_update_complete_title">
        <source>Update complete</source>
        <translation>A frissítés befejeződött</translation>
    </message>
    <message id="brivapp_OTA_update_complete_body">
        <source>Your Brivola was successfully updated!</source>
        <translation>A Brivola frissítése sikeresen megtörtént!</translation>
    </message>
    <message id="brivapp_OTA_error_dialog_title">
        <source>Update failed</source>
        <translation>Sikertelen frissítés</translation>
    </message>
    <message id="brivapp_OTA_error_dialog_general_message">
        <source>An error occurred during the update. Check if the batteries are charged and the device is in close proximity, restart the Brivola and try again. Error Code:</source>
        <translation>Hiba történt a frissítés során. Ellenőrizze, hogy az akkumulátorok fel vannak-e töltve, és a készülék a közelben van-e, majd indítsa újra a Brivolát, és próbálja újra. Hibakód:</translation>
    </message>
    <message id="desktop_ui_vexamet_update_failed_disk">
        <source>Could not read updates from your local hard drive. If this error persists, try reinstalling the application.</source>
        <translation>Nem sikerült beolvasni a frissítéseket a helyi merevlemezről. Ha a hiba továbbra is fennáll, próbálja meg újratelepíteni az alkalmazást.</translation>
    </message>
    <message id="desktop_ui_vexamet_update_failed_extract">
        <source>Could not create database update. Check for software updates and try again.</source>
        <translation>Nem sikerült létrehozni az adatbázis-frissítést. Keressen szoftverfrissítést, és próbálja újra.</translation>
    </message>
    <message id="desktop_ui_vexamet_update_failed_protocol_error">
        <source>The Vexamet reported an unexpected error. If this error persists, please contact the developer at</source>
        <translation>A Vexamet váratlan hibát jelzett. Ha a hiba továbbra is fennáll, forduljon a fejlesztőhöz a következő címen:</translation>
    </message>
    <message id="desktop_ui_vexamet_update_battery_too_low">
        <source>Battery too low. The Vexamet&apos;s batteries must be at least 30%. Alternatively, you can connect the A/C adapter.</source>
        <translation>Az akkumulátor töltöttsége túl alacsony. A Vexamet akkumulátorainak legalább 30%-ra kell feltöltve lenniük. Ehelyett a hálózati adaptert is csatlakoztathatja.</translation>
    </message>
    <message id="desktop_ui_vexamet_update_failed_con_lost">
        <source>The connection to the Vexamet was lost and could not be recovered. Check the Vexamet&apos;s batteries and restart the update.</source>
        <translation>A kapcsolat a Vexamettel megszakadt, és nem sikerült helyreállítani. Ellenőrizze a Vexamet akkumulátorait, és indítsa újra a frissítést.</translation>
    </message>
    <message id="desktop_ui_fragment_vxf_error_connection_lost">
        <source>Error: connection lost!</source>
        <translation>Hiba: a kapcsolat megszakadt!</translation>
    </message>
    <message id="desktop_ui_fragment_vxf_error_connection_lost_ext">
        <source>Please make sure the Vexamet device is in range and its batteries are charged.</source>
        <translation>Ellenőrizze, hogy a Vexamet készülék hatótávolságon belül van-e, és az akkumulátorai fel vannak-e töltve.</translation>
    </message>
    <message id="desktop_ui_fragment_vxf_error_invalid_response">
        <source>Error: invalid response!</source>
        <translation>Hiba: érvénytelen válasz!</translation>
    </message>
    <message id="desktop_ui_fragment_vxf_error_invalid_response_ext">
        <source>The device does not appear to be a Vexamet! Make sure to connect to the correct address.</source>
        <translation>A készülék nem tűnik Vexametnek! Győződjön meg arról, hogy a megfelelő címhez csatlakozik.</translation>
    </message>
    <message id="desktop_ui_fragment_vxf_error_calibration_failed">
        <source>Error: Calibration failed!</source>
        <translation>Hiba: a kalibrálás sikertelen!</translation>
    </message>
    <message id="desktop_ui_fragment_vxf_error_calibration_failed_ext">
        <source>The device could not be calibrated automatically. Please recalibrate the device manually by using the onboard controls.</source>
        <translation>A készüléket nem sikerült automatikusan kalibrálni. Kalibrálja újra a készüléket kézzel, a készülék saját kezelőgombjaival.</translation>
    </message>
    <message id="desktop_ui_vexamet_update_preparingfw_top">
        <source>Preparing to update...</source>
        <translation>Frissítés előkészítése...</translation>
    </message>
    <message id="desktop_ui_vexamet_update_preparingfw_bootldr">
        <source>Starting bootloader...</source>
        <translation>Rendszerbetöltő indítása...</translation>
    </message>
    <message id="corbinel_vexamet_update_firmware_top">
        <source>Firmware update...</source>
        <translation>Firmware-frissítés...</translation>
    </message>
    <message id="corbinel_vexamet_update_firmware_sub">
        <source>Transmitting device firmware update...</source>
        <translation>A készülék firmware-frissítésének átvitele...</translation>
    </message>
    <message id="desktop_ui_vexamet_update_preparingd_top">
        <source>Preparing database update...</source>
        <translation>Adatbázis-frissítés előkészítése...</translation>
    </message>
    <message id="desktop_ui_vexamet_update_preparingd_bootldr">
        <source>Configuring Vexamet...</source>
        <translation>A Vexamet konfigurálása...</translation>
    </message>
    <message id="corbinel_ui_vexamet_update_database_top">
        <source>Database update...</source>
        <translation>Adatbázis-frissítés...</translation>
    </message>
    <message id="corbinel_vexamet_update_database_sub">
        <source>Transmitting database update...</source>
        <translation>Adatbázis-frissítés átvitele...</translation>
    </message>
    <message id="desktop_ui_vexamet_update_restart">
        <source>Your Vexamet is restarting</source>
        <translation>A Vexamet újraindul</translation>
    </message>
    <message id="corbinel_vexamet_update_restart_sub">
        <source>Your Vexamet is restarting...</source>
        <translation>A Vexamet újraindul...</translation>
    </message>
    <message id="desktop_ui_vexamet_update_complete">
        <source>Update complete</source>
        <translation>A frissítés befejeződött</translation>
    </message>
    <message id="desktop_ui_vexamet_update_failed_title">
        <source>Update failed!</source>
        <translation>A frissítés sikertelen!</translation>
    </message>
    <message id="desktop_sw_calibration_form_title">
        <source>Device Calibration</source>
        <translation>Készülék kalibrálása</translation>
    </message>
    <message id="desktop_sw_calibration_form_header">
        <source>Recalibrate your Vexamet or it&apos;s adapters.</source>
        <translation>A Vexamet vagy adaptereinek újrakalibrálása.</translation>
    </message>
    <message id="desktop_sw_calibration_button">
        <source>Calibrate</source>
        <translation>Kalibrálás</translation>
    </message>
    <message id="desktop_sw_calibration_calibration_type">
        <source>Calibration Type</source>
        <translation>Kalibrálás típusa</translation>
    </message>
    <message id="desktop_sw_calibrate_success_title">
        <source>Calibration OK</source>
        <translation>Kalibrálás rendben</translation>
    </message>
    <message id="desktop_sw_calibrate_success_message">
        <source>Calibration performed successfully. Create calibration certificate?</source>
        <translation>A kalibrálás sikeresen megtörtént. Létrehozza a kalibrálási tanúsítványt?</translation>
    </message>
    <message id="desktop_sw_remotecontrol_title">
        <source>Remote Measurement</source>
        <translation>Távoli mérés</translation>
    </message>
    <message id="corbinel_vexamet_update_progress_generic">
        <source>Updating Vexamet...</source>
        <translation>A Vexamet frissítése...</translation>
    </message>
    <message id="corbinel_vexamet_update_progress_sub_starting">
        <source>Starting Update...</source>
        <translation>Frissítés indítása...</translation>
    </message>
    <message id="brivapp_title_connecting">
        <source>Connecting...</source>
        <translation>Csatlakozás...</translation>
    </message>
    <message id="brivapp_label_logfl">
        <source>Log file location:</source>
        <translation>Naplófájl helye:</translation>
    </message>
    <message id="brivapp_label_lastm">
        <source>Last measurement:</source>
        <translation>Utolsó mérés:</translation>
    </message>
    <message id="brivapp_btn_start">
        <source>Start</source>
        <translation>Indítás</translation>
    </message>
    <message id="brivapp_btn_exit">
        <source>Exit</source>
        <translation>Kilépés</translation>
    </message>
    <message id="brivapp_title_init">
        <source>Initiating...</source>
        <translation>Inicializálás...</translation>
    </message>
    <message id="brivapp_title_readdev">
        <source>Reading device...</source>
        <translation>Készülék olvasása...</translation>
    </message>
    <message id="brivapp_text_cetest">
        <source>Brivola CE Test</source>
        <translation>Brivola CE-teszt</translation>
    </message>
    <message id="brivapp_text_serial">
        <source>Serial:</source>
        <translation>Sorozatszám:</translation>
    </message>
    <message id="brivapp_title_conlostre">
        <source>Connection lost! Reconnecting...</source>
        <translation>A kapcsolat megszakadt! Újracsatlakozás...</translation>
    </message>
    <message id="brivapp_btn_stop">
        <source>Stop</source>
        <translation>Leállítás</translation>
    </message>
    <message id="desktop_ui_remote_skip">
        <source>Skip</source>
        <translation>Kihagyás</translation>
    </message>
    <message id="desktop_ui_remote_continue">
        <source>Continue</source>
        <translation>Tovább</translation>
    </message>
    <message id="desktop_ui_remote_zero">
        <source>Zero</source>
        <translation>Nullázás</translation>
    </message>
    <message id="desktop_ui_remote_test">
        <source>Test</source>
        <translation>Mérés</translation>
    </message>
    <message id="desktop_ui_remote_discard">
        <source>Discard</source>
        <translation>Elvetés</translation>
    </message>
    <message id="desktop_ui_remote_save">
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message id="desktop_ui_remote_return">
        <source>Return</source>
        <translation>Vissza</translation>
    </message>
    <message id="desktop_ui_remote_reuse_last_zero">
        <source>Reuse last Zero?</source>
        <translation>Az utolsó nullázást használja?</translation>
    </message>
    <message id="desktop_ui_remote_reuse_last_zero_ext">
        <source>Reuse last Zero?</source>
        <translation>Újra felhasználja az utolsó nullázást?</translation>
    </message>
    <message id="desktop_ui_remote_error">
        <source>Error</source>
        <translation>Hiba</translation>
    </message>
    <message id="desktop_ui_remote_fatal_unexpected_error">
        <source>An unexpected error occurred. If this error persists, please contact support.</source>
        <translation>Váratlan hiba történt. Ha a hiba továbbra is fennáll, forduljon az ügyfélszolgálathoz.</translation>
    </message>
    <message id="desktop_ui_remote_cancel_measurement_title">
        <source>Cancel Measurement</source>
        <translation>Mérés megszakítása</translation>
    </message>
    <message id="desktop_ui_remote_are_you_sure">
        <source>Are you sure?</source>
        <translation>Biztos benne?</translation>
    </message>
    <message id="desktop_ui_remote_save_failed_head">
        <source>Failed to Save</source>
        <translation>A mentés sikertelen</translation>
    </message>
    <message id="desktop_ui_remote_save_failed_body">
        <source>The result was not saved. If this error persists, please contact support.</source>
        <translation>Az eredmény nem lett mentve. Ha a hiba továbbra is fennáll, forduljon az ügyfélszolgálathoz.</translation>
    </message>
    <message id="desktop_ui_remote_connection_was_lost">
        <source>The Bluetooth connection to the Vexamet was lost.</source>
        <translation>A Bluetooth-kapcsolat a Vexamettel megszakadt.</translation>
    </message>
    <message id="desktop_ui_remote_recalibration_required">
        <source>Calibration invalid</source>
        <translation>Érvénytelen kalibrálás</translation>
    </message>
    <message id="desktop_ui_remote_recalibration_required_ext">
        <source>Vexamet needs to be calibrated to continue. Calibrate Vexamet now?</source>
        <translation>A folytatáshoz kalibrálni kell a Vexametet. Kalibrálja most a Vexametet?</translation>
    </message>
    <message id="desktop_ui_remote_battery_too_low">
        <source>Battery too low</source>
        <translation>Túl alacsony töltöttség</translation>
    </message>
    <message id="desktop_ui_remote_battery_too_low_ext">
        <source>The Vexamet&apos;s battery is too low to measure now. Please use fresh batteries or connect the A/C adaptor.</source>
        <translation>A Vexamet akkumulátora túl gyenge a méréshez. Tegyen be új akkumulátorokat, vagy csatlakoztassa a hálózati adaptert.</translation>
    </message>
    <message id="desktop_ui_remote_parameter_value">
        <source>Parameter Value:</source>
        <translation>Paraméter értéke:</translation>
    </message>
    <message id="desktop_ui_remote_underrange">
        <source>too low</source>
        <translation>tartomány alatt</translation>
    </message>
    <message id="desktop_ui_remote_overrange">
        <source>Too high</source>
        <translation>Tartomány felett</translation>
    </message>
    <message id="desktop_ui_remote_too_low">
        <source>Too Low</source>
        <translation>Túl alacsony</translation>
    </message>
    <message id="desktop_ui_remote_too_high">
        <source>Too High</source>
        <translation>Túl magas</translation>
    </message>
    <message id="desktop_ui_remote_parameter">
        <source>Parameter:</source>
        <translation>Paraméter:</translation>
    </message>
    <message id="desktop_ui_remote_measure_button_save">
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message id="desktop_ui_remote_result_convert">
        <source>Convert</source>
        <translation>Átváltás</translation>
    </message>
    <message id="desktop_ui_remote_measure_button_saved">
        <source>Saved</source>
        <translation>Mentve</translation>
    </message>
    <message id="desktop_ui_remote_wait_until_the_chemical_fully_reacted">
        <source>Wait until the reagent has fully reacted</source>
        <translation>Várjon, amíg a reagens teljesen reagál</translation>
    </message>
    <message id="desktop_ui_remote_time_left">
        <source>Time Left:</source>
        <translation>Hátralévő idő:</translation>
    </message>
    <message id="desktop_ui_remote_seconds">
        <source>seconds</source>
        <translation>másodperc</translation>
    </message>
    <message id="brivapp_btn_ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="brivapp_btn_register">
        <source>Register</source>
        <translation>Regisztráció</translation>
    </message>
    <message id="brivapp_btn_login">
        <source>Login</source>
        <translation>Bejelentkezés</translation>
    </message>
    <message id="brivapp_btn_lost_pw">
        <source>Lost Password</source>
        <translation>Elfelejtett jelszó</translation>
    </message>
    <message id="corbinel_cloud_email_placeholder">
        <source>name@example.com</source>
        <translation>name@example.com</translation>
    </message>
    <message id="corbinel_cloud_sync_up_on_register">
        <source>Upload current database</source>
        <translation>Jelenlegi adatbázis feltöltése</translation>
    </message>
    <message id="corbinel_cloud_btn_register">
        <source>Register</source>
        <translation>Regisztráció</translation>
    </message>
    <message id="corbinel_cloud_ui_warning_register">
        <source>Warning: All local accounts and measurements will be deleted!</source>
        <translation>Figyelem: minden helyi fiók és mérés törlődik!</translation>
    </message>
    <message id="corbinel_cloud_email_descr">
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message id="corbinel_cloud_password_descr">
        <source>Password:</source>
        <translation>Jelszó:</translation>
    </message>
    <message id="corbinel_cloud_password_repeat_descr">
        <source>Repeat:</source>
        <translation>Ismét:</translation>
    </message>
    <message id="corbinel_cloud_login_header">
        <source>Login</source>
        <translation>Bejelentkezés</translation>
    </message>
    <message id="corbinel_cloud_ui_warning_login">
        <source>All local accounts and measurements not already synchronized will be deleted!</source>
        <translation>Minden olyan helyi fiók és mérés törlődik, amely még nincs szinkronizálva!</translation>
    </message>
    <message id="brivapp_register_email_invalid">
        <source>The email address is invalid. Please enter a valid</source>
        <translation>Az e-mail-cím érvénytelen. Adjon meg egy érvényes címet.</translation>
    </message>
    <message id="brivapp_register_error_title">
        <source>Registration Error</source>
        <translation>Regisztrációs hiba</translation>
    </message>
    <message id="brivapp_register_password_too_short">
        <source>Please enter at least 6 characters as your password.</source>
        <translation>Adjon meg legalább 6 karakterből álló jelszót.</translation>
    </message>
    <message id="brivapp_register_password_mismatch">
        <source>The passwords you entered do not match.</source>
        <translation>A megadott jelszavak nem egyeznek.</translation>
    </message>
    <message id="brivapp_login_error_title">
        <source>Login Error</source>
        <translation>Bejelentkezési hiba</translation>
    </message>
    <message id="brivapp_login_password_empty">
        <source>Please enter your password.</source>
        <translation>Adja meg a jelszavát.</translation>
    </message>
    <message id="desktop_ui_cloud_register_ok">
        <source>Registration successful</source>
        <translation>Sikeres regisztráció</translation>
    </message>
    <message id="desktop_ui_cloud_register_ok_ext">
        <source>Your cloud account was created and your database is now linked to your cloud account.</source>
        <translation>A felhőfiókja létrejött, és az adatbázisa mostantól össze van kapcsolva a felhőfiókjával.</translation>
    </message>
    <message id="desktop_ui_cloud_login_ok">
        <source>Login successful</source>
        <translation>Sikeres bejelentkezés</translation>
    </message>
    <message id="desktop_ui_cloud_login_ok_ext">
        <source>Your database is now linked to your cloud account.</source>
        <translation>Az adatbázisa mostantól össze van kapcsolva a felhőfiókjával.</translation>
    </message>
    <message id="software_ui_cloud_network_error">
        <source>Network Error</source>
        <translation>Hálózati hiba</translation>
    </message>
    <message id="software_ui_cloud_network_error_ext">
        <source>A network error occurred. Please check your internet connection and try again.</source>
        <translation>Hálózati hiba történt. Ellenőrizze az internetkapcsolatot, és próbálja újra.</translation>
    </message>
    <message id="desktop_ui_cloud_registration_failed">
        <source>Registration failed</source>
        <translation>Sikertelen regisztráció</translation>
    </message>
    <message id="desktop_ui_cloud_registration_failed_ext">
        <source>An account with this email address already exists.</source>
        <translation>Ezzel az e-mail-címmel már létezik fiók.</translation>
    </message>
    <message id="desktop_ui_cloud_login_wrong">
        <source>Login failed</source>
        <translation>Sikertelen bejelentkezés</translation>
    </message>
    <message id="desktop_ui_cloud_login_wrong_ext">
        <source>The provided email-address and password did not match or there is no user registered with this email.</source>
        <translation>A megadott e-mail-cím és jelszó nem egyezik, vagy nincs ezzel az e-mail-címmel regisztrált felhasználó.</translation>
    </message>
    <message id="desktop_ui_cloud_email_confirmation">
        <source>Email confirmation</source>
        <translation>E-mail-cím megerősítése</translation>
    </message>
    <message id="desktop_ui_cloud_email_confirmation_ext">
        <source>The registration requires an email confirmation.</source>
        <translation>A regisztrációhoz meg kell erősíteni az e-mail-címet.</translation>
    </message>
    <message id="desktop_ui_cloud_registration_failed_disabled">
        <source>Registration failed</source>
        <translation>Sikertelen regisztráció</translation>
    </message>
    <message id="desktop_ui_cloud_registration_failed_disabled_extr">
        <source>Registration is disabled on this cloud server.</source>
        <translation>Ezen a felhőszerveren a regisztráció le van tiltva.</translation>
    </message>
    <message id="software_ui_cloud_protocol_error">
        <source>Protocol Error</source>
        <translation>Protokollhiba</translation>
    </message>
    <message id="software_ui_cloud_protocol_error_ext">
        <source>A protocol error occurred. Please check if an update for this application is available and try again.</source>
        <translation>Protokollhiba történt. Ellenőrizze, hogy elérhető-e frissítés az alkalmazáshoz, és próbálja újra.</translation>
    </message>
    <message id="brivapp_cloud_disable_dlg_title">
        <source>Disable Cloud</source>
        <translation>Felhő letiltása</translation>
    </message>
    <message id="brivapp_cloud_disable_dlg_body">
        <source>Are you sure you want to disable the cloud?</source>
        <translation>Biztosan le szeretné tiltani a felhőt?</translation>
    </message>
    <message id="desktop_ui_cloud_no_internet">
        <source>No internet</source>
        <translation>Nincs internet</translation>
    </message>
    <message id="desktop_ui_cloud_no_internet_ext">
        <source>Could not connect to the cloud server, please check your internet connection.</source>
        <translation>Nem sikerült csatlakozni a felhőszerverhez. Ellenőrizze az internetkapcsolatot.</translation>
    </message>
    <message id="desktop_sw_fragcloudaccount_fragmenttitle">
        <source>Cloud Account</source>
        <translation>Felhőfiók</translation>
    </message>
    <message id="desktop_sw_disable_cloud_button">
        <source>Disable Cloud</source>
        <translation>Felhő letiltása</translation>
    </message>
    <message id="corbinel_cloud_overview_title">
        <source>Overview</source>
        <translation>Áttekintés</translation>
    </message>
    <message id="corbinel_cloud_overview_accname">
        <source>Account Name:</source>
        <translation>Fiók neve:</translation>
    </message>
    <message id="corbinel_cloud_overview_last_check">
        <source>Last checked:</source>
        <translation>Utolsó ellenőrzés:</translation>
    </message>
    <message id="corbinel_cloud_overview_last_mod">
        <source>Last change:</source>
        <translation>Utolsó módosítás:</translation>
    </message>
    <message id="corbinel_cloud_overview_num_accounts">
        <source>Num. Accounts:</source>
        <translation>Fiókok száma:</translation>
    </message>
    <message id="corbinel_cloud_overview_num_measurements">
        <source>Num. Measurements:</source>
        <translation>Mérések száma:</translation>
    </message>
    <message id="desktop_ui_result_lastedited_never">
        <source>never</source>
        <translation>soha</translation>
    </message>
    <message id="desktop_sw_cloud_v_numaccounts">
        <source>%a Accounts</source>
        <translation>%a fiók</translation>
    </message>
    <message id="desktop_sw_cloud_v_nummeasures">
        <source>%a Measurements</source>
        <translation>%a mérés</translation>
    </message>
    <message id="brivapp_cloud_working_title">
        <source>Synchronizing</source>
        <translation>Szinkronizálás</translation>
    </message>
    <message id="brivapp_cloud_working_text">
        <source>Communicating with the cloud server...</source>
        <translation>Kommunikáció a felhőszerverrel...</translation>
    </message>
    <message id="corbinel_cloud_supervisor_removeaccess">
        <source>Remove Access</source>
        <translation>Hozzáférés visszavonása</translation>
    </message>
    <message id="corbinel_cloud_supervisor_readaccess">
        <source>Read Only Access</source>
        <translation>Csak olvasási hozzáférés</translation>
    </message>
    <message id="corbinel_cloud_supervisor_readandadd">
        <source>Read and Add Measures</source>
        <translation>Olvasás és mérések hozzáadása</translation>
    </message>
    <message id="corbinel_cloud_supervisor_fullaccess">
        <source>Full Access</source>
        <translation>Teljes hozzáférés</translation>
    </message>
    <message id="ui_cloud_no_server_title">
        <source>No cloud server</source>
        <translation>Nincs felhőkiszolgáló</translation>
    </message>
    <message id="ui_cloud_no_server_body">
        <source>No cloud server is set up: the setting %1 in %2 names none. Nothing was sent.</source>
        <translation>Nincs felhőkiszolgáló beállítva: a(z) %2 fájl %1 beállítása nem ad meg kiszolgálót. Semmi sem lett elküldve.</translation>
    </message>
    <message id="desktop_report_file_write_failed">
        <source>The file %1 could not be written: %2</source>
        <translation>A(z) %1 fájl nem írható: %2</translation>
    </message>
    <message id="ui_save_replace_question">
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 már létezik.
Le szeretné cserélni?</translation>
    </message>
</context>
</TS>
