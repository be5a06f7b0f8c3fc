<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name></name>
    <message id="brivapp_OTA_error_file_invalid">
        <source>Update File Type Invalid. Please reinstall the Application and try again.</source>
        <translation>סוג קובץ העדכון אינו חוקי. נא להתקין מחדש את היישום ולנסות שוב.</translation>
    </message>
    <message id="brivapp_OTA_error_file_open">
        <source>Update File not found. Please reinstall the Application and try again.</source>
        <translation>קובץ העדכון לא נמצא. נא להתקין מחדש את היישום ולנסות שוב.</translation>
    </message>
    <message id="brivapp_OTA_error_file_read">
        <source>Update File could not be read. Please reinstall the Application and try again.</source>
        <translation>לא ניתן היה לקרוא את קובץ העדכון. נא להתקין מחדש את היישום ולנסות שוב.</translation>
    </message>
    <message id="brivapp_application_startup_error_permissions_declined">
        <source>Not all required permissions were granted, the application will now close. Restart the application if you change your mind.</source>
        <translation>לא ניתנו כל ההרשאות הנדרשות, והיישום ייסגר כעת. אם תשנו את דעתכם, הפעילו מחדש את היישום.</translation>
    </message>
    <message id="shell_critical_error_title">
        <source>Critical Error</source>
        <translation>שגיאה קריטית</translation>
    </message>
    <message id="brivapp_application_startup_error_permissions">
        <source>Failed to load application. Make sure the app has the correct permissions and your storage is not full.</source>
        <translation>טעינת היישום נכשלה. יש לוודא שליישום יש את ההרשאות הנכונות ושהאחסון אינו מלא.</translation>
    </message>
    <message id="brivapp_application_startup_error_file_permissions">
        <source>Failed to read/write the program database. Make sure the application has permission to access the shared directory.</source>
        <translation>הקריאה/כתיבה של מסד הנתונים של התוכנה נכשלה. יש לוודא שליישום יש הרשאת גישה לתיקייה המשותפת.</translation>
    </message>
    <message id="shell_udb_not_created_body">
        <source>Tellamo cannot create its database file %a. Make sure that you may write to this folder and that the storage is not full, then start Tellamo again.</source>
        <translation>ל-Tellamo אין אפשרות ליצור את קובץ מסד הנתונים %a. יש לוודא שמותר לכם לכתוב לתיקייה זו ושהאחסון אינו מלא, ולאחר מכן להפעיל שוב את Tellamo.</translation>
    </message>
    <message id="shell_udb_is_folder_body">
        <source>In place of the database file %a there is a folder. Move or rename that folder, then start Tellamo again.</source>
        <translation>במקום קובץ מסד הנתונים %a נמצאת תיקייה. יש להעביר את התיקייה או לשנות את שמה, ולאחר מכן להפעיל שוב את Tellamo.</translation>
    </message>
    <message id="shell_udb_no_access_body">
        <source>Tellamo may not read its database file %a: it belongs to another user or its permissions forbid it. Give your user access to the file, or move it away to start with an empty database, then start Tellamo again.</source>
        <translation>ל-Tellamo אין הרשאה לקרוא את קובץ מסד הנתונים %a: הוא שייך למשתמש אחר או שההרשאות שלו אוסרות זאת. יש להעניק למשתמש שלכם גישה לקובץ, או להעביר אותו למקום אחר כדי להתחיל עם מסד נתונים ריק, ולאחר מכן להפעיל שוב את Tellamo.</translation>
    </message>
    <message id="shell_udb_damaged_body">
        <source>The database file %a is damaged or is no Tellamo database. Move it away (Tellamo then starts with an empty database) or put a backup in its place, then start Tellamo again.</source>
        <translation>קובץ מסד הנתונים %a פגום או שאינו מסד נתונים של Tellamo. יש להעביר אותו למקום אחר (Tellamo יתחיל אז עם מסד נתונים ריק) או להציב גיבוי במקומו, ולאחר מכן להפעיל שוב את Tellamo.</translation>
    </message>
    <message id="brivapp_ble_scan_error_adapter_offline">
        <source>Please turn on your Bluetooth adapter and scan again.</source>
        <translation>נא להפעיל את מתאם ה-Bluetooth ולסרוק שוב.</translation>
    </message>
    <message id="brivapp_import_error_save">
        <source>The measurements could not be saved. They remain on the device.</source>
        <translation>לא ניתן היה לשמור את המדידות. הן נשארות במכשיר.</translation>
    </message>
    <message id="brivapp_import_error_timeout">
        <source>The user database did not confirm the import in time. The measurements remain on the device.</source>
        <translation>מסד הנתונים של המשתמש לא אישר את הייבוא בזמן. המדידות נשארות במכשיר.</translation>
    </message>
    <message id="brivapp_import_error_link">
        <source>The connection to the device was lost before the import finished. The measurements remain on the device.</source>
        <translation>החיבור למכשיר נותק לפני שהייבוא הסתיים. המדידות נשארות במכשיר.</translation>
    </message>
    <message id="desktop_ui_operator_name_for_imported_measurements">
        <source>manual</source>
        <translation>ידני</translation>
    </message>
    <message id="desktop_ui_value_underrange">
        <source>Underrange</source>
        <translation>מתחת לטווח</translation>
    </message>
    <message id="desktop_ui_value_overrange">
        <source>Overrange</source>
        <translation>מעל לטווח</translation>
    </message>
    <message id="desktop_ui_value_error">
        <source>error</source>
        <translation>שגיאה</translation>
    </message>
    <message id="desktop_model_fatal_invalid_packet">
        <source>invalid packet</source>
        <translation>חבילה לא חוקית</translation>
    </message>
    <message id="desktop_model_fatal_invariant_invalid">
        <source>This should never happen</source>
        <translation>מצב זה לא אמור לקרות לעולם</translation>
    </message>
    <message id="desktop_model_error_invariant_invalid">
        <source>This should never happen</source>
        <translation>מצב זה לא אמור לקרות לעולם</translation>
    </message>
    <message id="desktop_chemistry_error_get">
        <source>get called on object with invalid key</source>
        <translation>get נקרא על אובייקט עם מפתח לא חוקי</translation>
    </message>
    <message id="desktop_chemistry_error_set">
        <source>set called on object with invalid key</source>
        <translation>set נקרא על אובייקט עם מפתח לא חוקי</translation>
    </message>
    <message id="desktop_model_fatal_feature_not_supported">
        <source>this feature is not supported</source>
        <translation>תכונה זו אינה נתמכת</translation>
    </message>
    <message id="desktop_report_calib_title">
        <source>CALIBRATION CONFIRMATION</source>
        <translation>אישור כיול</translation>
    </message>
    <message id="desktop_report_calib_text_brivola">
        <source>We confirm that the self-calibration of this Brivola photometer was carried out successfully. The device measures within its specified accuracy.</source>
        <translation>אנו מאשרים שהכיול העצמי של פוטומטר Brivola זה בוצע בהצלחה. המכשיר מודד בתוך רמת הדיוק המוגדרת שלו.</translation>
    </message>
    <message id="desktop_report_calib_serial">
        <source>Serial Number:</source>
        <translation>מספר סידורי:</translation>
    </message>
    <message id="desktop_report_calib_fw">
        <source>Firmware:</source>
        <translation>קושחה:</translation>
    </message>
    <message id="desktop_report_calib_db">
        <source>Database:</source>
        <translation>מסד נתונים:</translation>
    </message>
    <message id="desktop_report_calib_performed">
        <source>Calibration was performed:</source>
        <translation>הכיול בוצע:</translation>
    </message>
    <message id="desktop_ui_dbi_error_no_internet_title">
        <source>No internet</source>
        <translation>אין אינטרנט</translation>
    </message>
    <message id="desktop_ui_dbi_error_no_internet_body">
        <source>Connection to cloud server failed. Please check your internet connection and try again.</source>
        <translation>החיבור לשרת הענן נכשל. נא לבדוק את החיבור לאינטרנט ולנסות שוב.</translation>
    </message>
    <message id="desktop_ui_dbi_error_proxy_title">
        <source>Proxy error</source>
        <translation>שגיאת Proxy</translation>
    </message>
    <message id="desktop_ui_dbi_error_proxy_body">
        <source>Connection to the proxy failed. Please check your proxy and internet connection and try again.</source>
        <translation>החיבור לשרת ה-Proxy נכשל. נא לבדוק את הגדרות ה-Proxy ואת החיבור לאינטרנט ולנסות שוב.</translation>
    </message>
    <message id="desktop_ui_dbi_error_server_offline_title">
        <source>Cloud server offline</source>
        <translation>שרת הענן לא מקוון</translation>
    </message>
    <message id="desktop_ui_dbi_error_server_offline_body">
        <source>Connection to cloud server failed. The cloud server appears to be offline. Please try again in a few minutes.</source>
        <translation>החיבור לשרת הענן נכשל. נראה ששרת הענן אינו מקוון. נא לנסות שוב בעוד מספר דקות.</translation>
    </message>
    <message id="desktop_ui_dbi_error_login_title">
        <source>Cloud login failed</source>
        <translation>ההתחברות לענן נכשלה</translation>
    </message>
    <message id="desktop_ui_dbi_error_su_title">
        <source>Shared user error</source>
        <translation>שגיאת משתמש משותף</translation>
    </message>
    <message id="desktop_ui_dbi_error_su_body">
        <source>This shared database is no longer available to you. Your computer&apos;s database was reset to your own cloud database.</source>
        <translation>מסד נתונים משותף זה כבר אינו זמין עבורכם. מסד הנתונים במחשב שלכם אופס למסד הנתונים שלכם בענן.</translation>
    </message>
    <message id="desktop_ui_dbi_error_privilege_title">
        <source>Privilege too low</source>
        <translation>אין מספיק הרשאות</translation>
    </message>
    <message id="desktop_ui_dbi_error_privilege_body">
        <source>You do not have the required permission to edit or add accounts to this cloud&apos;s database.</source>
        <translation>אין לכם את ההרשאה הנדרשת לערוך חשבונות או להוסיף חשבונות למסד הנתונים של ענן זה.</translation>
    </message>
    <message id="desktop_ui_dbi_error_account_changed_title">
        <source>Account not found</source>
        <translation>החשבון לא נמצא</translation>
    </message>
    <message id="desktop_ui_dbi_error_account_changed_body">
        <source>The account you were trying to edit/delete/add measurements to was not found after re-synchronization with the cloud.</source>
        <translation>החשבון שניסיתם לערוך/למחוק/להוסיף לו מדידות לא נמצא לאחר הסנכרון מחדש עם הענן.</translation>
    </message>
    <message id="desktop_ui_dbi_error_share_user_title">
        <source>Shared user not found</source>
        <translation>המשתמש המשותף לא נמצא</translation>
    </message>
    <message id="desktop_ui_dbi_error_share_user_body">
        <source>No user is registered with the specified email-address.</source>
        <translation>אין משתמש רשום עם כתובת הדוא&quot;ל שצוינה.</translation>
    </message>
    <message id="desktop_ui_dbi_error_file_io">
        <source>Cannot read file</source>
        <translation>לא ניתן לקרוא את הקובץ</translation>
    </message>
    <message id="desktop_ui_dbi_error_file_io_body">
        <source>The specified file cannot be read.</source>
        <translation>לא ניתן לקרוא את הקובץ שצוין.</translation>
    </message>
    <message id="desktop_ui_dbi_error_file_old_db_file_io">
        <source>Backup failed</source>
        <translation>הגיבוי נכשל</translation>
    </message>
    <message id="desktop_ui_dbi_error_file_old_db_file_io_body">
        <source>Cannot remove old database file from file system.</source>
        <translation>לא ניתן להסיר את קובץ מסד הנתונים הישן ממערכת הקבצים.</translation>
    </message>
    <message id="desktop_ui_dbi_error_file_old_db_file_io_body_2">
        <source>Creating temporary backup failed. Make sure you have enough disc space available and have the required permissions to write at the database location.</source>
        <translation>יצירת גיבוי זמני נכשלה. יש לוודא שיש מספיק מקום פנוי בדיסק ושיש לכם את ההרשאות הנדרשות לכתיבה במיקום מסד הנתונים.</translation>
    </message>
    <message id="desktop_ui_dbi_error_protocol_title">
        <source>Protocol error</source>
        <translation>שגיאת פרוטוקול</translation>
    </message>
    <message id="desktop_ui_dbi_error_protocol_body">
        <source>The application encountered a protocol error with the cloud server. Please make sure you are using the newest version and try again.</source>
        <translation>היישום נתקל בשגיאת פרוטוקול מול שרת הענן. יש לוודא שאתם משתמשים בגרסה החדשה ביותר ולנסות שוב.</translation>
    </message>
    <message id="desktop_report_dsr_title">
        <source>Dosage Recommendation</source>
        <translation>המלצת מינון</translation>
    </message>
    <message id="desktop_report_poolsize">
        <source>Test Base:</source>
        <translation>נפח המים:</translation>
    </message>
    <message id="desktop_ui_dsr_report_selected_parameter">
        <source>Selected Parameter:</source>
        <translation>פרמטר נבחר:</translation>
    </message>
    <message id="desktop_ui_dsr_report_ucname">
        <source>Chemical Name:</source>
        <translation>שם הכימיקל:</translation>
    </message>
    <message id="desktop_ui_dsr_report_uctarget">
        <source>Target Value:</source>
        <translation>ערך יעד:</translation>
    </message>
    <message id="desktop_ui_dsr_report_ucamount">
        <source>Amount:</source>
        <translation>כמות:</translation>
    </message>
    <message id="desktop_ui_dsr_legal_notice_title">
        <source>Legal Notice</source>
        <translation>הודעה משפטית</translation>
    </message>
    <message id="desktop_ui_dsr_legal_text">
        <source>This recommendation is calculated from your own measurements and the product data you entered. It is a guide only: check the result against the manufacturer&apos;s instructions before you dose. The authors of this software give no warranty for the recommendation and accept no liability for its use.</source>
        <translation>המלצה זו מחושבת מהמדידות שלכם ומנתוני המוצר שהזנתם. היא להכוונה בלבד: יש לבדוק את התוצאה מול הוראות היצרן לפני המינון. מחברי תוכנה זו אינם נותנים כל אחריות להמלצה ואינם נושאים בכל חבות בגין השימוש בה.</translation>
    </message>
    <message id="desktop_report_dcw_exception">
        <source>Document Writer Exception</source>
        <translation>חריגה בכותב המסמכים</translation>
    </message>
    <message id="desktop_report_measurement_journal">
        <source>Measurement-Journal</source>
        <translation>יומן מדידות</translation>
    </message>
    <message id="desktop_report_date_of_report">
        <source>Date of Report:</source>
        <translation>תאריך הדוח:</translation>
    </message>
    <message id="desktop_report_selected_timeframe">
        <source>Selected Timeframe:</source>
        <translation>טווח זמן נבחר:</translation>
    </message>
    <message id="desktop_report_selected_account">
        <source>Account:</source>
        <translation>חשבון:</translation>
    </message>
    <message id="desktop_report_date">
        <source>Date</source>
        <translation>תאריך</translation>
    </message>
    <message id="desktop_report_time">
        <source>Time</source>
        <translation>שעה</translation>
    </message>
    <message id="desktop_report_serial">
        <source>S/N</source>
        <translation>S/N</translation>
    </message>
    <message id="desktop_report_operator">
        <source>Operator</source>
        <translation>מפעיל</translation>
    </message>
    <message id="desktop_report_parameter">
        <source>Parameter</source>
        <translation>פרמטר</translation>
    </message>
    <message id="desktop_report_result">
        <source>Result</source>
        <translation>תוצאה</translation>
    </message>
    <message id="desktop_report_unit">
        <source>Unit</source>
        <translation>יחידה</translation>
    </message>
    <message id="desktop_report_status">
        <source>Status</source>
        <translation>מצב</translation>
    </message>
    <message id="desktop_ui_value_status_not_set">
        <source>-</source>
        <translation>-</translation>
    </message>
    <message id="desktop_ui_value_status_low">
        <source>Too Low!</source>
        <translation>נמוך מדי!</translation>
    </message>
    <message id="desktop_ui_value_status_high">
        <source>Too High!</source>
        <translation>גבוה מדי!</translation>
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
        <translation>יח&apos;</translation>
    </message>
    <message id="desktop_ui_dsr_increase">
        <source>increase</source>
        <translation>העלאה</translation>
    </message>
    <message id="desktop_ui_dsr_decrease">
        <source>decrease</source>
        <translation>הורדה</translation>
    </message>
    <message id="desktop_ui_wtpdialog_type_poweder">
        <source>Powder</source>
        <translation>אבקה</translation>
    </message>
    <message id="desktop_ui_wtpdialog_type_pill">
        <source>Tablet</source>
        <translation>טבלייה</translation>
    </message>
    <message id="desktop_ui_wtpdialog_type_liquid">
        <source>Liquid</source>
        <translation>נוזל</translation>
    </message>
    <message id="desktop_ui_wtpdialog_type_other">
        <source>Other</source>
        <translation>אחר</translation>
    </message>
    <message id="ui_write_refused_title">
        <source>Not saved</source>
        <translation>לא נשמר</translation>
    </message>
    <message id="ui_report_failed_title">
        <source>Report not saved</source>
        <translation>הדוח לא נשמר</translation>
    </message>
    <message id="shell_userdb_not_readable">
        <source>The user database cannot be read. The application will now close.</source>
        <translation>לא ניתן לקרוא את מסד הנתונים של המשתמש. היישום ייסגר כעת.</translation>
    </message>
    <message id="desktop_ui_forename">
        <source>Forename</source>
        <translation>שם פרטי</translation>
    </message>
    <message id="desktop_ui_surname">
        <source>Surname</source>
        <translation>שם משפחה</translation>
    </message>
    <message id="desktop_ui_customer_id">
        <source>Customer ID</source>
        <translation>מספר לקוח</translation>
    </message>
    <message id="desktop_ui_street">
        <source>Street</source>
        <translation>רחוב</translation>
    </message>
    <message id="desktop_ui_city">
        <source>City</source>
        <translation>עיר</translation>
    </message>
    <message id="desktop_ui_zipcode">
        <source>ZIP Code</source>
        <translation>מיקוד</translation>
    </message>
    <message id="desktop_ui_country">
        <source>Country</source>
        <translation>מדינה</translation>
    </message>
    <message id="desktop_ui_canton">
        <source>Canton</source>
        <translation>מחוז</translation>
    </message>
    <message id="desktop_ui_email">
        <source>Email</source>
        <translation>דוא&quot;ל</translation>
    </message>
    <message id="desktop_ui_phone1">
        <source>Phone 1</source>
        <translation>טלפון 1</translation>
    </message>
    <message id="desktop_ui_phone2">
        <source>Phone 2</source>
        <translation>טלפון 2</translation>
    </message>
    <message id="desktop_ui_fax">
        <source>Fax</source>
        <translation>פקס</translation>
    </message>
    <message id="desktop_ui_account_required_fields">
        <source>* above fields are required (must not be empty)</source>
        <translation>* השדות שלמעלה הם חובה (אסור שיהיו ריקים)</translation>
    </message>
    <message id="desktop_ui_notes">
        <source>Notes</source>
        <translation>הערות</translation>
    </message>
    <message id="desktop_ui_poolsize">
        <source>Water-Source-Size m³</source>
        <translation>נפח מקור המים m³</translation>
    </message>
    <message id="desktop_ui_poolnotes">
        <source>Water-Source-Notes</source>
        <translation>הערות מקור המים</translation>
    </message>
    <message id="brivapp_btn_save">
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message id="brivapp_btn_cancel">
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message id="brivapp_title_editacc">
        <source>Edit Account</source>
        <translation>עריכת חשבון</translation>
    </message>
    <message id="brivapp_title_newacc">
        <source>New Account</source>
        <translation>חשבון חדש</translation>
    </message>
    <message id="desktop_ui_information_missing">
        <source>Information missing</source>
        <translation>חסר מידע</translation>
    </message>
    <message id="desktop_ui_information_missing_ext">
        <source>Please fill out at least forename, surename, street, city and zip-code!</source>
        <translation>נא למלא לפחות שם פרטי, שם משפחה, רחוב, עיר ומיקוד!</translation>
    </message>
    <message id="brivapp_dlg_unsaved_changes_title">
        <source>Unsaved changes</source>
        <translation>שינויים שלא נשמרו</translation>
    </message>
    <message id="brivapp_dlg_unsaved_changes_body">
        <source>You have unsaved changes, are you sure you do not want to save?</source>
        <translation>יש שינויים שלא נשמרו. האם אתם בטוחים שאינכם רוצים לשמור?</translation>
    </message>
    <message id="brivapp_btn_accounts">
        <source>Accounts</source>
        <translation>חשבונות</translation>
    </message>
    <message id="desktop_ui_accountlist_ribbon_clear">
        <source>Clear Account(s)</source>
        <translation>ניקוי מדידות החשבונות</translation>
    </message>
    <message id="desktop_ui_remove_account_ribbon">
        <source>Delete Account(s)</source>
        <translation>מחיקת חשבונות</translation>
    </message>
    <message id="desktop_ui_write_vexamet_ribbon">
        <source>Write to Vexamet</source>
        <translation>כתיבה ל-Vexamet</translation>
    </message>
    <message id="brivapp_measures_account_report_btn">
        <source>Report</source>
        <translation>דוח</translation>
    </message>
    <message id="desktop_sw_accounts_action_export_xlsx">
        <source>Export (XLSX)</source>
        <translation>ייצוא (XLSX)</translation>
    </message>
    <message id="desktop_ui_datatree_checkall">
        <source>Check all</source>
        <translation>סימון הכול</translation>
    </message>
    <message id="brivapp_label_filterdp">
        <source>Filter:</source>
        <translation>סינון:</translation>
    </message>
    <message id="desktop_ui_filter_bindtext">
        <source>Search for Name, Address, Email, ...</source>
        <translation>חיפוש לפי שם, כתובת, דוא&quot;ל, ...</translation>
    </message>
    <message id="brivapp_accounts_import_dialog_body" numerus="yes">
        <source>Are you sure you want to delete %n Accounts? All measurement results saved with these accounts will also be deleted!</source>
        <translation>
            <numerusform>האם אתם בטוחים שברצונכם למחוק %n חשבון? כל תוצאות המדידה השמורות בחשבון זה יימחקו גם הן!</numerusform>
            <numerusform>האם אתם בטוחים שברצונכם למחוק %n חשבונות? כל תוצאות המדידה השמורות בחשבונות אלה יימחקו גם הן!</numerusform>
        </translation>
    </message>
    <message id="brivapp_text_delacc">
        <source>Delete Accounts</source>
        <translation>מחיקת חשבונות</translation>
    </message>
    <message id="brivapp_measurements_delete_dialog_body" numerus="yes">
        <source>Are you sure you want to delete %n measurement results?</source>
        <translation>
            <numerusform>האם אתם בטוחים שברצונכם למחוק %n תוצאת מדידה?</numerusform>
            <numerusform>האם אתם בטוחים שברצונכם למחוק %n תוצאות מדידה?</numerusform>
        </translation>
    </message>
    <message id="brivapp_text_clearacc">
        <source>Clear Accounts</source>
        <translation>ניקוי מדידות החשבונות</translation>
    </message>
    <message id="brivapp_pdf_report_saved_title">
        <source>PDF Saved</source>
        <translation>קובץ PDF נשמר</translation>
    </message>
    <message id="brivapp_pdf_report_saved_body">
        <source>PDF saved. Open file now?</source>
        <translation>קובץ PDF נשמר. לפתוח את הקובץ כעת?</translation>
    </message>
    <message id="desktop_sw_xlsx_export_fdiag_title">
        <source>Export to XLSX</source>
        <translation>ייצוא ל-XLSX</translation>
    </message>
    <message id="desktop_sw_xlsx_saved_body">
        <source>Data exported as XLSX file: %a</source>
        <translation>הנתונים יוצאו כקובץ XLSX: %a</translation>
    </message>
    <message id="desktop_sw_xlsx_saved_title">
        <source>Data exported</source>
        <translation>הנתונים יוצאו</translation>
    </message>
    <message id="desktop_ui_write_vexamet_error_title">
        <source>Not connected</source>
        <translation>לא מחובר</translation>
    </message>
    <message id="desktop_ui_write_vexamet_error_text">
        <source>This feature is only available when connected to a Vexamet device.</source>
        <translation>תכונה זו זמינה רק כאשר יש חיבור למכשיר Vexamet.</translation>
    </message>
    <message id="desktop_ui_write_vexamet_toomany_title">
        <source>Too many accounts</source>
        <translation>יותר מדי חשבונות</translation>
    </message>
    <message id="desktop_ui_write_vexamet_toomany_text">
        <source>Please select no more than 20 accounts.</source>
        <translation>נא לבחור 20 חשבונות לכל היותר.</translation>
    </message>
    <message id="desktop_ui_write_vexamet_ok_title">
        <source>Accounts exported</source>
        <translation>החשבונות יוצאו</translation>
    </message>
    <message id="desktop_ui_write_vexamet_ok_text">
        <source>The selected accounts have been written to the Vexamet.</source>
        <translation>החשבונות שנבחרו נכתבו ל-Vexamet.</translation>
    </message>
    <message id="brivapp_fragment_active_chlorine_title">
        <source>Active Chlorine</source>
        <translation>כלור פעיל</translation>
    </message>
    <message id="brivapp_calc_acl_fcl_value">
        <source>Free Chlorine</source>
        <translation>כלור חופשי</translation>
    </message>
    <message id="brivapp_calc_acl_ph_value">
        <source>pH Value</source>
        <translation>ערך pH</translation>
    </message>
    <message id="brivapp_calc_acl_cya_value">
        <source>Cyanuric Acid</source>
        <translation>חומצה ציאנורית</translation>
    </message>
    <message id="brivapp_calc_acl_acl_value_result">
        <source>Active Chlorine</source>
        <translation>כלור פעיל</translation>
    </message>
    <message id="brivapp_calc_acl_footnote">
        <source>Calculations are done for samples at 25°C / 77°F. Accuracy is +- 10%.</source>
        <translation>החישובים מתבצעים עבור דגימות ב-25°C / 77°F. הדיוק הוא +- 10%.</translation>
    </message>
    <message id="brivapp_calc_acl_descriptor">
        <source>Active chlorine is the part of the free chlorine that is present as hypochlorous acid (HOCl) and is not bound to cyanuric acid. It is what actually disinfects the water: a higher pH and more cyanuric acid leave less of the free chlorine active. Values from 0.05 to 3.0 ppm are the usual range for pool water.</source>
        <translation>כלור פעיל הוא החלק של הכלור החופשי שנמצא בצורת חומצה היפוכלורית (HOCl) ואינו קשור לחומצה ציאנורית. הוא זה שמחטא את המים בפועל: ככל שה-pH גבוה יותר ויש יותר חומצה ציאנורית, כך פחות מהכלור החופשי נשאר פעיל. ערכים של 0.05 עד 3.0 ppm הם הטווח המקובל למי בריכה.</translation>
    </message>
    <message id="desktop_sw_ble_connect_title">
        <source>Connect Photometer</source>
        <translation>חיבור פוטומטר</translation>
    </message>
    <message id="brivapp_text_adapt_offl">
        <source>Adapter offline</source>
        <translation>המתאם לא מקוון</translation>
    </message>
    <message id="brivapp_text_switch_on_bt">
        <source>Please switch on your Bluetooth adapter and push the scan button</source>
        <translation>נא להפעיל את מתאם ה-Bluetooth וללחוץ על לחצן הסריקה</translation>
    </message>
    <message id="desktop_ui_fragscan_scanning_dotdotdot">
        <source>Scanning...</source>
        <translation>סורק...</translation>
    </message>
    <message id="brivapp_err_ble">
        <source>BLE Error</source>
        <translation>שגיאת BLE</translation>
    </message>
    <message id="desktop_vexamet_update_required_title">
        <source>Update required</source>
        <translation>נדרש עדכון</translation>
    </message>
    <message id="desktop_vexamet_update_required_text">
        <source>Your Vexamet device is in bootloader mode and requires an update. Update now?</source>
        <translation>מכשיר ה-Vexamet שלכם נמצא במצב Bootloader ונדרש עדכון. לעדכן כעת?</translation>
    </message>
    <message id="brivapp_fragment_chemistry_title">
        <source>Chemistry</source>
        <translation>כימיה</translation>
    </message>
    <message id="brivapp_chemistry_parameter_calculators">
        <source>Calculators</source>
        <translation>מחשבונים</translation>
    </message>
    <message id="brivapp_chemistry_rsilsi_button">
        <source>RSI/LSI Index</source>
        <translation>מדד RSI/LSI</translation>
    </message>
    <message id="brivapp_chemistry_active_chlorine_button">
        <source>Active Chlorine</source>
        <translation>כלור פעיל</translation>
    </message>
    <message id="brivapp_wtp_list_title">
        <source>Water Treatment Products</source>
        <translation>מוצרים לטיפול במים</translation>
    </message>
    <message id="brivapp_chemistry_ideal_ranges_button">
        <source>Ideal Ranges</source>
        <translation>טווחים אידיאליים</translation>
    </message>
    <message id="brivapp_frag_idealranges_title">
        <source>Ideal Ranges</source>
        <translation>טווחים אידיאליים</translation>
    </message>
    <message id="desktop_ui_fragment_welcome_software_version">
        <source>Software version: </source>
        <translation>גרסת התוכנה: </translation>
    </message>
    <message id="desktop_ui_fragment_welcome_database_version">
        <source>Database version:</source>
        <translation>גרסת מסד הנתונים:</translation>
    </message>
    <message id="desktop_sw_fraginit_starting_dotdotdot">
        <source>Starting Application...</source>
        <translation>מפעיל את היישום...</translation>
    </message>
    <message id="desktop_sw_fraginit_import_failed">
        <source>The older database could not be imported.</source>
        <translation>לא ניתן היה לייבא את מסד הנתונים הישן.</translation>
    </message>
    <message id="desktop_sw_fraginit_skipped_time_missing">
        <source>without a time: %1</source>
        <translation>ללא שעה: %1</translation>
    </message>
    <message id="desktop_sw_fraginit_skipped_time_integer">
        <source>with a number where the time belongs: %1</source>
        <translation>עם מספר במקום השעה: %1</translation>
    </message>
    <message id="desktop_sw_fraginit_skipped_time_unreadable">
        <source>with a time that cannot be read: %1</source>
        <translation>עם שעה שלא ניתן לקרוא: %1</translation>
    </message>
    <message id="desktop_sw_fraginit_skipped_time_impossible">
        <source>with a date or time that does not exist: %1</source>
        <translation>עם תאריך או שעה שאינם קיימים: %1</translation>
    </message>
    <message id="desktop_sw_fraginit_skipped_reference_missing">
        <source>whose account, parameter or method is missing: %1</source>
        <translation>שהחשבון, הפרמטר או השיטה שלהן חסרים: %1</translation>
    </message>
    <message id="desktop_sw_fraginit_skipped" numerus="yes">
        <source>%n measurements of the older database were not imported:</source>
        <translation>
            <numerusform>%n מדידה ממסד הנתונים הישן לא יובאה:</numerusform>
            <numerusform>%n מדידות ממסד הנתונים הישן לא יובאו:</numerusform>
        </translation>
    </message>
    <message id="brivapp_mainmenu_accounts">
        <source>Accounts</source>
        <translation>חשבונות</translation>
    </message>
    <message id="corbinel_mainmenu_newmeasurement">
        <source>New Measurement</source>
        <translation>מדידה חדשה</translation>
    </message>
    <message id="corbinel_mainmenu_cloud">
        <source>Cloud Service</source>
        <translation>שירות ענן</translation>
    </message>
    <message id="corbinel_mainmenu_connect_device">
        <source>Connect Photometer</source>
        <translation>חיבור פוטומטר</translation>
    </message>
    <message id="brivapp_mainmenu_your_device">
        <source>Your Device</source>
        <translation>המכשיר שלכם</translation>
    </message>
    <message id="brivapp_mainmenu_chemistry">
        <source>Chemistry</source>
        <translation>כימיה</translation>
    </message>
    <message id="brivapp_mainmenu_settings">
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
    <message id="brivapp_mainmenu_support">
        <source>Support</source>
        <translation>תמיכה</translation>
    </message>
    <message id="desktop_ui_revisions_title">
        <source>Edit History</source>
        <translation>היסטוריית עריכה</translation>
    </message>
    <message id="brivapp_fragment_measfilter_title">
        <source>Set Filter</source>
        <translation>הגדרת סינון</translation>
    </message>
    <message id="brivapp_measfilter_is_active">
        <source>Filter Active</source>
        <translation>סינון פעיל</translation>
    </message>
    <message id="brivapp_measfilter_by_range">
        <source>Filter Under/Overrange</source>
        <translation>סינון ערכים מחוץ לטווח</translation>
    </message>
    <message id="brivapp_measfilter_by_time_recent">
        <source>Filter by time</source>
        <translation>סינון לפי זמן</translation>
    </message>
    <message id="brivapp_measfilter_by_time_span">
        <source>Filter by timespan</source>
        <translation>סינון לפי טווח זמן</translation>
    </message>
    <message id="brivapp_measfilter_by_parameter">
        <source>Filter by parameter</source>
        <translation>סינון לפי פרמטר</translation>
    </message>
    <message id="brivapp_measfilter_recent_last_week">
        <source>Last Week</source>
        <translation>השבוע האחרון</translation>
    </message>
    <message id="brivapp_measfilter_recent_last_month">
        <source>Last Month</source>
        <translation>החודש האחרון</translation>
    </message>
    <message id="brivapp_measfilter_recent_last_year">
        <source>Last Year</source>
        <translation>השנה האחרונה</translation>
    </message>
    <message id="brivapp_measfilter_date_select_begin">
        <source>Start Date:</source>
        <translation>תאריך התחלה:</translation>
    </message>
    <message id="brivapp_measfilter_date_select_end">
        <source>End Date:</source>
        <translation>תאריך סיום:</translation>
    </message>
    <message id="brivapp_measfilter_date_error_range_title">
        <source>Invalid Timeframe!</source>
        <translation>טווח זמן לא חוקי!</translation>
    </message>
    <message id="brivapp_measfilter_date_error_range_body">
        <source>The start date must be earlier than the end date.</source>
        <translation>תאריך ההתחלה חייב להיות מוקדם מתאריך הסיום.</translation>
    </message>
    <message id="brivapp_fragment_account_details_title">
        <source>Details</source>
        <translation>פרטים</translation>
    </message>
    <message id="desktop_ui_measurement_scenario">
        <source>Method</source>
        <translation>שיטה</translation>
    </message>
    <message id="desktop_ui_measurement_parameter">
        <source>Parameter</source>
        <translation>פרמטר</translation>
    </message>
    <message id="desktop_ui_measurement_valid_range">
        <source>Test Range</source>
        <translation>טווח מדידה</translation>
    </message>
    <message id="desktop_ui_measurement_user_range">
        <source>Ideal Range</source>
        <translation>טווח אידיאלי</translation>
    </message>
    <message id="desktop_ui_measurement_result_value">
        <source>Result Value</source>
        <translation>ערך התוצאה</translation>
    </message>
    <message id="desktop_ui_measurement_result_status">
        <source>Result Status</source>
        <translation>מצב התוצאה</translation>
    </message>
    <message id="desktop_ui_measurement_time_taken">
        <source>Time Taken</source>
        <translation>זמן המדידה</translation>
    </message>
    <message id="desktop_ui_measurement_device_serial">
        <source>Device S/N</source>
        <translation>S/N של המכשיר</translation>
    </message>
    <message id="desktop_ui_measurement_time_changed">
        <source>Last changed</source>
        <translation>שינוי אחרון</translation>
    </message>
    <message id="desktop_ui_measurement_comment">
        <source>Comment</source>
        <translation>הערה</translation>
    </message>
    <message id="desktop_ui_result_edit_result">
        <source>Edit result</source>
        <translation>עריכת תוצאה</translation>
    </message>
    <message id="brivapp_measure_comment_title">
        <source>Comment</source>
        <translation>הערה</translation>
    </message>
    <message id="desktop_ui_result_dosage_recommendation">
        <source>Dosage recommendation</source>
        <translation>המלצת מינון</translation>
    </message>
    <message id="brivapp_idealranges_activeset">
        <source>Set Ideal Ranges</source>
        <translation>הגדרת טווחים אידיאליים</translation>
    </message>
    <message id="desktop_ui_result_idealrange_not_set">
        <source>not set</source>
        <translation>לא הוגדר</translation>
    </message>
    <message id="brivapp_dialog_enter_new_value">
        <source>Enter new Value</source>
        <translation>הזנת ערך חדש</translation>
    </message>
    <message id="brivapp_enter_ideal_min_title">
        <source>Ideal Range MIN</source>
        <translation>טווח אידיאלי MIN</translation>
    </message>
    <message id="brivapp_enter_ideal_min_body">
        <source>Enter new ideal minimum Value</source>
        <translation>הזינו ערך מינימלי אידיאלי חדש</translation>
    </message>
    <message id="brivapp_enter_ideal_max_title">
        <source>Ideal Range MAX</source>
        <translation>טווח אידיאלי MAX</translation>
    </message>
    <message id="brivapp_enter_ideal_max_body">
        <source>Enter new ideal maximum Value</source>
        <translation>הזינו ערך מקסימלי אידיאלי חדש</translation>
    </message>
    <message id="brivapp_editvalue_title">
        <source>Edit value</source>
        <translation>עריכת ערך</translation>
    </message>
    <message id="brivapp_edotvalue_body">
        <source>Enter new value</source>
        <translation>הזינו ערך חדש</translation>
    </message>
    <message id="brivapp_measure_comment_body">
        <source>Enter new comment text</source>
        <translation>הזינו טקסט הערה חדש</translation>
    </message>
    <message id="desktop_ui_dsr_error_range_title">
        <source>Value out of range</source>
        <translation>הערך מחוץ לטווח</translation>
    </message>
    <message id="desktop_ui_dsr_error_range_body">
        <source>Cannot give a dosage recommendation for result values out of range.</source>
        <translation>לא ניתן לתת המלצת מינון לערכי תוצאה שמחוץ לטווח.</translation>
    </message>
    <message id="desktop_ui_dsr_error_nopool_title">
        <source>No water-source</source>
        <translation>אין מקור מים</translation>
    </message>
    <message id="desktop_ui_dsr_error_nopool_body">
        <source>No water-source set up for this account.</source>
        <translation>לא הוגדר מקור מים לחשבון זה.</translation>
    </message>
    <message id="brivapp_measurement_dsr_target_value_title">
        <source>Dosage Recommandation</source>
        <translation>המלצת מינון</translation>
    </message>
    <message id="brivapp_measurement_dsr_target_value_text">
        <source>Enter desired value:</source>
        <translation>הזינו את הערך הרצוי:</translation>
    </message>
    <message id="desktop_ui_dsr_none_found_body">
        <source>No chemicals found to %a this parameter. Navigate to Chemicals to create one.</source>
        <translation>לא נמצאו מוצרים עבור %a של פרמטר זה. עברו למוצרים לטיפול במים כדי ליצור מוצר.</translation>
    </message>
    <message id="desktop_ui_dsr_none_found_title">
        <source>No chemicals found</source>
        <translation>לא נמצאו מוצרים</translation>
    </message>
    <message id="desktop_sw_fragmeasurements_details">
        <source>Details</source>
        <translation>פרטים</translation>
    </message>
    <message id="corbinel_measures_tab_title_measurements">
        <source>Measurements</source>
        <translation>מדידות</translation>
    </message>
    <message id="corbinel_measures_tab_title_details">
        <source>Details</source>
        <translation>פרטים</translation>
    </message>
    <message id="desktop_ui_measurements_saved">
        <source>Measurements saved:</source>
        <translation>מדידות שמורות:</translation>
    </message>
    <message id="desktop_ui_measurements_activity">
        <source>Activity:</source>
        <translation>פעילות:</translation>
    </message>
    <message id="brivapp_measures_filter_active_notice">
        <source>Filter is active!</source>
        <translation>הסינון פעיל!</translation>
    </message>
    <message id="brivapp_measures_delete_all_body" numerus="yes">
        <source>Are you sure you want to delete %n measurement(s)?</source>
        <translation>
            <numerusform>האם אתם בטוחים שברצונכם למחוק %n מדידה?</numerusform>
            <numerusform>האם אתם בטוחים שברצונכם למחוק %n מדידות?</numerusform>
        </translation>
    </message>
    <message id="brivapp_measures_delete_question_title">
        <source>Delete Measurements</source>
        <translation>מחיקת מדידות</translation>
    </message>
    <message id="brivapp_measures_delete_all_question_body">
        <source>Are you sure you want to delete all measurements of this account?</source>
        <translation>האם אתם בטוחים שברצונכם למחוק את כל המדידות של חשבון זה?</translation>
    </message>
    <message id="brivapp_measures_delete_account_title">
        <source>Delete Account</source>
        <translation>מחיקת חשבון</translation>
    </message>
    <message id="brivapp_measures_delete_account_body">
        <source>Are you sure you want to delete this account?</source>
        <translation>האם אתם בטוחים שברצונכם למחוק חשבון זה?</translation>
    </message>
    <message id="brivapp_manual_select_parameter_title">
        <source>Select Parameter</source>
        <translation>בחירת פרמטר</translation>
    </message>
    <message id="brivapp_newresult_setvalue_title">
        <source>Select Value</source>
        <translation>בחירת ערך</translation>
    </message>
    <message id="brivapp_newresult_setvalue_body">
        <source>Set Value</source>
        <translation>הגדרת ערך</translation>
    </message>
    <message id="corbinel_fragment_newmeasurement_ribbon">
        <source>New Measurement</source>
        <translation>מדידה חדשה</translation>
    </message>
    <message id="corbinel_account_measures_move">
        <source>Move Measurements</source>
        <translation>העברת מדידות</translation>
    </message>
    <message id="corbinel_account_measures_delete">
        <source>Delete Measurements</source>
        <translation>מחיקת מדידות</translation>
    </message>
    <message id="corbinel_account_detail_delete">
        <source>Delete Account</source>
        <translation>מחיקת חשבון</translation>
    </message>
    <message id="desktop_sw_manual_result_title">
        <source>Manual Result</source>
        <translation>תוצאה ידנית</translation>
    </message>
    <message id="corbinel_fragment_newmeasurement_title">
        <source>New Measurement</source>
        <translation>מדידה חדשה</translation>
    </message>
    <message id="desktop_sw_newmeasure_remotecontrol">
        <source>Remote Control</source>
        <translation>שליטה מרחוק</translation>
    </message>
    <message id="desktop_sw_newmeasure_manualresult">
        <source>Add Result</source>
        <translation>הוספת תוצאה</translation>
    </message>
    <message id="desktop_sw_newmeasure_sel_account">
        <source>Selected Account:</source>
        <translation>חשבון נבחר:</translation>
    </message>
    <message id="desktop_sw_newmeasure_sel_method">
        <source>Selected Method:</source>
        <translation>שיטה נבחרת:</translation>
    </message>
    <message id="desktop_sw_newmeasure_req_reagents">
        <source>Required Reagents:</source>
        <translation>ריאגנטים נדרשים:</translation>
    </message>
    <message id="desktop_sw_newmeasure_sel_parameter">
        <source>Selected Parameter:</source>
        <translation>פרמטר נבחר:</translation>
    </message>
    <message id="desktop_sw_newmeasure_sel_testrange">
        <source>Test Range:</source>
        <translation>טווח מדידה:</translation>
    </message>
    <message id="desktop_ui_idealrange_setmin">
        <source>Set Ideal Minimum</source>
        <translation>הגדרת מינימום אידיאלי</translation>
    </message>
    <message id="desktop_ui_idealrange_setmax">
        <source>Set Ideal Maximum</source>
        <translation>הגדרת מקסימום אידיאלי</translation>
    </message>
    <message id="desktop_sw_vexamet_remote_notconnected_title">
        <source>Not Connected</source>
        <translation>לא מחובר</translation>
    </message>
    <message id="desktop_sw_vexamet_remote_notconnected_text">
        <source>Not connected to a Vexamet device or Vexamet not ready.</source>
        <translation>אין חיבור למכשיר Vexamet או שה-Vexamet אינו מוכן.</translation>
    </message>
    <message id="desktop_sw_manual_new_result_text">
        <source>Insert a new result with the chosen value</source>
        <translation>הוספת תוצאה חדשה עם הערך שנבחר</translation>
    </message>
    <message id="desktop_sw_manual_result_text">
        <source>New result added.</source>
        <translation>נוספה תוצאה חדשה.</translation>
    </message>
    <message id="desktop_ui_fragment_parameters">
        <source>Parameters</source>
        <translation>פרמטרים</translation>
    </message>
    <message id="brivapp_calc_rsi_descriptor_new">
        <source>Langelier Saturation Index (LSI)
More information on these values are available on our website at %a</source>
        <translation>מדד הרוויה של לנג&apos;לייה (LSI)
מידע נוסף על ערכים אלה זמין באתר שלנו בכתובת %a</translation>
    </message>
    <message id="brivapp_fragment_rsilsi_title">
        <source>Index Calculation</source>
        <translation>חישוב מדד</translation>
    </message>
    <message id="desktop_ui_toolbox_rsipsi_temperature_C">
        <source>Temperature (°C)</source>
        <translation>טמפרטורה (°C)</translation>
    </message>
    <message id="desktop_ui_toolbox_rsipsi_phvalue">
        <source>pH Value</source>
        <translation>ערך pH</translation>
    </message>
    <message id="desktop_ui_toolbox_rsipsi_alkalinity">
        <source>Alkalinity (CaCO3 ppm)</source>
        <translation>אלקליניות (CaCO3 ppm)</translation>
    </message>
    <message id="desktop_ui_toolbox_rsipsi_hardness">
        <source>Hardness (Ca2+ ppm)</source>
        <translation>קשיות (Ca2+ ppm)</translation>
    </message>
    <message id="desktop_ui_toolbox_rsipsi_tdsolids">
        <source>Total dissolved solids</source>
        <translation>סך המוצקים המומסים</translation>
    </message>
    <message id="brivapp_calc_rsi_phs_result_label">
        <source>pHs Value</source>
        <translation>ערך pHs</translation>
    </message>
    <message id="brivapp_calc_rsi_lsi_result_label">
        <source>Langelier Saturation Index</source>
        <translation>מדד הרוויה של לנג&apos;לייה</translation>
    </message>
    <message id="brivapp_calc_rsi_rsi_result_label">
        <source>Ryznar Stability Index</source>
        <translation>מדד היציבות של ריזנר</translation>
    </message>
    <message id="desktop_sw_fragment_accountselect_title">
        <source>Select Account</source>
        <translation>בחירת חשבון</translation>
    </message>
    <message id="corbinel_fragment_datetime_title">
        <source>Date and Time</source>
        <translation>תאריך ושעה</translation>
    </message>
    <message id="desktop_sw_select_method_title">
        <source>Select Method</source>
        <translation>בחירת שיטה</translation>
    </message>
    <message id="desktop_ui_mainmenu_setup">
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
    <message id="shell_screen_not_available">
        <source>This screen is not available in this version.</source>
        <translation>מסך זה אינו זמין בגרסה זו.</translation>
    </message>
    <message id="brivapp_frag_support_title">
        <source>Support</source>
        <translation>תמיכה</translation>
    </message>
    <message id="desktop_ui_support_manuals_vx">
        <source>Vexamet User Manuals</source>
        <translation>מדריכי משתמש של Vexamet</translation>
    </message>
    <message id="desktop_ui_support_manuals_brivola">
        <source>Brivola User Manuals</source>
        <translation>מדריכי משתמש של Brivola</translation>
    </message>
    <message id="desktop_ui_support_manuals_morlent">
        <source>Morlent Pro User Manual</source>
        <translation>מדריך למשתמש של Morlent Pro</translation>
    </message>
    <message id="desktop_ui_support_manuals_vx_head">
        <source>Vexamet Web</source>
        <translation>Vexamet באינטרנט</translation>
    </message>
    <message id="desktop_ui_support_manuals_vx_btn">
        <source>Vexamet Website</source>
        <translation>אתר Vexamet</translation>
    </message>
    <message id="desktop_ui_support_manuals_pool_head">
        <source>Brivola Web</source>
        <translation>Brivola באינטרנט</translation>
    </message>
    <message id="desktop_ui_support_manuals_brivola_btn">
        <source>Brivola Website</source>
        <translation>אתר Brivola</translation>
    </message>
    <message id="desktop_ui_support_manual_brivola_faqbtn">
        <source>Brivola FAQ</source>
        <translation>שאלות נפוצות של Brivola</translation>
    </message>
    <message id="desktop_ui_support_manuals_morlent_head">
        <source>Morlent Pro Web</source>
        <translation>Morlent Pro באינטרנט</translation>
    </message>
    <message id="desktop_ui_support_manuals_morlent_btn">
        <source>Morlent Pro Website</source>
        <translation>אתר Morlent Pro</translation>
    </message>
    <message id="desktop_ui_support_manuals_yt_head">
        <source>Youtube Channels</source>
        <translation>ערוצי YouTube</translation>
    </message>
    <message id="desktop_ui_support_manuals_yt_vexamet">
        <source>Vexamet Channel</source>
        <translation>ערוץ Vexamet</translation>
    </message>
    <message id="desktop_ui_support_manuals_yt_brivola">
        <source>Brivola Channel</source>
        <translation>ערוץ Brivola</translation>
    </message>
    <message id="desktop_ui_support_manuals_yt_morlent">
        <source>Morlent Channel</source>
        <translation>ערוץ Morlent</translation>
    </message>
    <message id="desktop_ui_swupdate_downloading">
        <source>Downloading Update...</source>
        <translation>מוריד עדכון...</translation>
    </message>
    <message id="vexamet_info_fragmenttitle">
        <source>Your Vexamet</source>
        <translation>ה-Vexamet שלכם</translation>
    </message>
    <message id="desktop_sw_vxinfo_dotmenu_syncdata">
        <source>Synchronize Data</source>
        <translation>סנכרון נתונים</translation>
    </message>
    <message id="desktop_sw_vxinfo_dotmenu_setdevname">
        <source> Set device name</source>
        <translation> הגדרת שם המכשיר</translation>
    </message>
    <message id="desktop_sw_vxinfo_dotmenu_calibrate">
        <source>Calibration</source>
        <translation>כיול</translation>
    </message>
    <message id="desktop_sw_vxinfo_dotmenu_devupdate">
        <source>Device Update</source>
        <translation>עדכון המכשיר</translation>
    </message>
    <message id="desktop_sw_vxinfo_dotmenu_clearmeasures">
        <source>Clear Measurements</source>
        <translation>ניקוי מדידות</translation>
    </message>
    <message id="desktop_sw_vxinfo_dotmenu_disconnectdev">
        <source>Disconnect</source>
        <translation>ניתוק</translation>
    </message>
    <message id="desktop_sw_vxinfo_form_overview_title">
        <source>Overview</source>
        <translation>סקירה כללית</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_devname">
        <source>Device Name</source>
        <translation>שם המכשיר</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_devmac">
        <source>MAC Address</source>
        <translation>כתובת MAC</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_devbattery">
        <source>Battery Status</source>
        <translation>מצב הסוללה</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_dev_accounts">
        <source>Accounts</source>
        <translation>חשבונות</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_dev_measures">
        <source>Measurements</source>
        <translation>מדידות</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_dev_serial_number">
        <source>Serial Number</source>
        <translation>מספר סידורי</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_dev_fw_version">
        <source>Firmware Version</source>
        <translation>גרסת קושחה</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_dev_fw_version_available">
        <source>Available Update</source>
        <translation>עדכון זמין</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_dev_db_version">
        <source>Database Version</source>
        <translation>גרסת מסד נתונים</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_dev_db_version_available">
        <source>Available Update</source>
        <translation>עדכון זמין</translation>
    </message>
    <message id="desktop_sw_vxinfo_tab_overview_title">
        <source>Overview</source>
        <translation>סקירה כללית</translation>
    </message>
    <message id="desktop_ui_vexamet_name_changed_title">
        <source>Name changed</source>
        <translation>השם שונה</translation>
    </message>
    <message id="desktop_ui_vexamet_name_changed_body">
        <source>The Vexamet was renamed to: %a</source>
        <translation>שם ה-Vexamet שונה ל: %a</translation>
    </message>
    <message id="corbinel_import_data_vexamet_title">
        <source>Import Measurement Data</source>
        <translation>ייבוא נתוני מדידה</translation>
    </message>
    <message id="corbinel_import_data_vexamet_body_1" numerus="yes">
        <source>Import %n new accounts and %b new measurements?</source>
        <translation>
            <numerusform>לייבא %n חשבון חדש ומדידות חדשות (%b)?</numerusform>
            <numerusform>לייבא %n חשבונות חדשים ומדידות חדשות (%b)?</numerusform>
        </translation>
    </message>
    <message id="corbinel_import_data_vexamet_body_2" numerus="yes">
        <source>Import %n new measurements?</source>
        <translation>
            <numerusform>לייבא %n מדידה חדשה?</numerusform>
            <numerusform>לייבא %n מדידות חדשות?</numerusform>
        </translation>
    </message>
    <message id="corbinel_import_data_vexamet_body_3">
        <source>Delete imported data from the Vexamet?</source>
        <translation>למחוק את הנתונים שיובאו מה-Vexamet?</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_import_cleardata_title">
        <source>Import data</source>
        <translation>ייבוא נתונים</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_import_cleardata_text">
        <source>Clear data from the Vexamet after importing?</source>
        <translation>לנקות את הנתונים מה-Vexamet לאחר הייבוא?</translation>
    </message>
    <message id="desktop_sw_vxinfo_rename_title">
        <source>Enter a new Name</source>
        <translation>הזנת שם חדש</translation>
    </message>
    <message id="desktop_sw_vxinfo_rename_text">
        <source>Enter a new name for your Vexamet.</source>
        <translation>הזינו שם חדש ל-Vexamet שלכם.</translation>
    </message>
    <message id="desktop_sw_vxinfo_rename_error_title">
        <source>Device Rename Error</source>
        <translation>שגיאה בשינוי שם המכשיר</translation>
    </message>
    <message id="desktop_sw_vxinfo_rename_error_text">
        <source>Given name too long! Enter 24 characters or less.

</source>
        <translation>השם ארוך מדי! יש להזין 24 תווים או פחות.

</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_update_already_done_dlg_title">
        <source>Already up to date</source>
        <translation>כבר מעודכן</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_update_already_done_dlg_text">
        <source>Your Vexamet device already has the latest updates installed!</source>
        <translation>במכשיר ה-Vexamet שלכם כבר מותקנים העדכונים האחרונים!</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_update_dlg_title">
        <source>Update Vexamet</source>
        <translation>עדכון Vexamet</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_update_dlg_text">
        <source>Make sure the Vexamets batteries are charged or the A/C connector is plugged in. Update now?</source>
        <translation>יש לוודא שהסוללות של ה-Vexamet טעונות או שמתאם החשמל מחובר. לעדכן כעת?</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_clear_meas_dlg_title">
        <source>Clear all measurements</source>
        <translation>ניקוי כל המדידות</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_clear_meas_dlg_text">
        <source>Delete all saved measurements from the Vexamet?</source>
        <translation>למחוק את כל המדידות השמורות מה-Vexamet?</translation>
    </message>
    <message id="brivapp_fragment_wtp_detail_title">
        <source>Details</source>
        <translation>פרטים</translation>
    </message>
    <message id="desktop_ui_wtpdialog_name_placeholder">
        <source>my chemical</source>
        <translation>הכימיקל שלי</translation>
    </message>
    <message id="desktop_ui_wtpdialog_group">
        <source>Group</source>
        <translation>קבוצה</translation>
    </message>
    <message id="desktop_ui_wtpdialog_name">
        <source>Chemical Name</source>
        <translation>שם הכימיקל</translation>
    </message>
    <message id="desktop_ui_wtpdialog_effect">
        <source>Effect</source>
        <translation>השפעה</translation>
    </message>
    <message id="desktop_ui_wtpdialog_type">
        <source>Type</source>
        <translation>סוג</translation>
    </message>
    <message id="desktop_ui_wtpdialog_amount">
        <source>Amount</source>
        <translation>כמות</translation>
    </message>
    <message id="desktop_ui_wtpdialog_unit">
        <source>Unit</source>
        <translation>יחידה</translation>
    </message>
    <message id="desktop_ui_wtpdialog_eff_volume">
        <source>Effected water volume</source>
        <translation>נפח המים המטופל</translation>
    </message>
    <message id="desktop_ui_wtpdialog_eff_volume_unit">
        <source>Water volume unit</source>
        <translation>יחידת נפח מים</translation>
    </message>
    <message id="desktop_ui_wtpdialog_btn_save">
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message id="desktop_ui_wtpdialog_result_text">
        <source>%amount %userunit change the parameter by:</source>
        <translation>%amount %userunit משנים את הפרמטר ב:</translation>
    </message>
    <message id="desktop_ui_wtpdialog_btn_cancel">
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message id="desktop_ui_wtpdialog_title_edit">
        <source>Edit water treatment chemicals</source>
        <translation>עריכת מוצר לטיפול במים</translation>
    </message>
    <message id="desktop_ui_wtpdialog_btn_close">
        <source>Close</source>
        <translation>סגירה</translation>
    </message>
    <message id="desktop_ui_wtpdialog_title_new">
        <source>Add water treatment chemicals</source>
        <translation>הוספת מוצר לטיפול במים</translation>
    </message>
    <message id="desktop_ui_wtpdialog_field_invalid_title">
        <source>Field invalid</source>
        <translation>שדה לא חוקי</translation>
    </message>
    <message id="desktop_ui_wtpdialog_field_invalid_body">
        <source>The chemical name must not be empty.</source>
        <translation>שם הכימיקל לא יכול להיות ריק.</translation>
    </message>
    <message id="desktop_ui_wtpdialog_close_changed_title">
        <source>Unsaved changes</source>
        <translation>שינויים שלא נשמרו</translation>
    </message>
    <message id="desktop_ui_wtpdialog_close_changed_body">
        <source>You have unsaved changes, are you sure you want to close without saving?</source>
        <translation>יש שינויים שלא נשמרו. האם אתם בטוחים שברצונכם לסגור בלי לשמור?</translation>
    </message>
    <message id="desktop_ui_wtp_delete_title">
        <source>Delete product</source>
        <translation>מחיקת מוצר</translation>
    </message>
    <message id="desktop_ui_wtp_delete_text">
        <source>Delete this item?</source>
        <translation>למחוק פריט זה?</translation>
    </message>
    <message id="brivapp_chemistry_wtp_header">
        <source>Custom Products</source>
        <translation>מוצרים מותאמים אישית</translation>
    </message>
    <message id="screen_name_init">
        <source>Start</source>
        <translation>התחלה</translation>
    </message>
    <message id="screen_name_mainmenu">
        <source>Main menu</source>
        <translation>תפריט ראשי</translation>
    </message>
    <message id="screen_name_newmeasurement">
        <source>New measurement</source>
        <translation>מדידה חדשה</translation>
    </message>
    <message id="screen_name_setup">
        <source>Settings</source>
        <translation>הגדרות</translation>
    </message>
    <message id="screen_name_support">
        <source>Support</source>
        <translation>תמיכה</translation>
    </message>
    <message id="screen_name_parameters">
        <source>Parameters and methods</source>
        <translation>פרמטרים ושיטות</translation>
    </message>
    <message id="screen_name_cloud">
        <source>Cloud login</source>
        <translation>התחברות לענן</translation>
    </message>
    <message id="screen_name_cloudworking">
        <source>Cloud operation</source>
        <translation>פעולת ענן</translation>
    </message>
    <message id="screen_name_cloudaccount">
        <source>Cloud account</source>
        <translation>חשבון ענן</translation>
    </message>
    <message id="screen_name_cloudsharing">
        <source>Data sharing</source>
        <translation>שיתוף נתונים</translation>
    </message>
    <message id="screen_name_chemistry">
        <source>Chemistry</source>
        <translation>כימיה</translation>
    </message>
    <message id="screen_name_rsilsi">
        <source>Saturation index</source>
        <translation>מדד רוויה</translation>
    </message>
    <message id="screen_name_idealranges">
        <source>Ideal ranges</source>
        <translation>טווחים אידיאליים</translation>
    </message>
    <message id="screen_name_activechlorine">
        <source>Active chlorine</source>
        <translation>כלור פעיל</translation>
    </message>
    <message id="screen_name_wtplist">
        <source>Water-treatment products</source>
        <translation>מוצרים לטיפול במים</translation>
    </message>
    <message id="screen_name_wtpdetail">
        <source>Water-treatment product</source>
        <translation>מוצר לטיפול במים</translation>
    </message>
    <message id="screen_name_accounts">
        <source>Accounts</source>
        <translation>חשבונות</translation>
    </message>
    <message id="screen_name_account">
        <source>Account</source>
        <translation>חשבון</translation>
    </message>
    <message id="screen_name_measurements">
        <source>Measurements</source>
        <translation>מדידות</translation>
    </message>
    <message id="screen_name_measfilter">
        <source>Measurement filter</source>
        <translation>סינון מדידות</translation>
    </message>
    <message id="screen_name_measurement">
        <source>Measurement</source>
        <translation>מדידה</translation>
    </message>
    <message id="screen_name_blescan">
        <source>Scan and connect</source>
        <translation>סריקה וחיבור</translation>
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
        <translation>מדידה מרחוק</translation>
    </message>
    <message id="screen_name_vexametbootldr">
        <source>Vexamet update</source>
        <translation>עדכון Vexamet</translation>
    </message>
    <message id="screen_name_vexametcalibrate">
        <source>Vexamet calibration</source>
        <translation>כיול Vexamet</translation>
    </message>
    <message id="screen_name_selectmethod">
        <source>Select method</source>
        <translation>בחירת שיטה</translation>
    </message>
    <message id="screen_name_selectdatetime">
        <source>Date and time</source>
        <translation>תאריך ושעה</translation>
    </message>
    <message id="screen_name_selectaccount">
        <source>Select account</source>
        <translation>בחירת חשבון</translation>
    </message>
    <message id="corbinel_num_measurements_none">
        <source>none</source>
        <translation>אין</translation>
    </message>
    <message id="corbinel_last_measurement_never">
        <source>never</source>
        <translation>אף פעם</translation>
    </message>
    <message id="corbinel_accountlistitem_measurements">
        <source>Measurements:</source>
        <translation>מדידות:</translation>
    </message>
    <message id="brivapp_calc_status_enabled">
        <source>Enabled</source>
        <translation>מופעל</translation>
    </message>
    <message id="brivapp_calc_status_disabled">
        <source>Disabled</source>
        <translation>מושבת</translation>
    </message>
    <message id="desktop_ui_paramsearchbox_search">
        <source>Search:</source>
        <translation>חיפוש:</translation>
    </message>
    <message id="desktop_ui_select">
        <source>Select</source>
        <translation>בחירה</translation>
    </message>
    <message id="desktop_ui_paramsearchbox_unfoldall">
        <source>Unfold all</source>
        <translation>הרחבת הכול</translation>
    </message>
    <message id="desktop_ui_paramsearchbox_foldall">
        <source>Fold all</source>
        <translation>כיווץ הכול</translation>
    </message>
    <message id="brivapp_text_connectingp">
        <source>Connecting...</source>
        <translation>מתחבר...</translation>
    </message>
    <message id="desktop_ui_fragblescan_scan_vexamet">
        <source>Scan Vexamet</source>
        <translation>סריקת Vexamet</translation>
    </message>
    <message id="brivapp_btn_scan">
        <source>Scan</source>
        <translation>סריקה</translation>
    </message>
    <message id="brivapp_idealranges_parameter">
        <source>Parameter:</source>
        <translation>פרמטר:</translation>
    </message>
    <message id="brivapp_idealranges_limitrange">
        <source>Limit Range:</source>
        <translation>גבולות הטווח:</translation>
    </message>
    <message id="brivapp_idealranges_checktext">
        <source>Set on import</source>
        <translation>הגדרה בעת ייבוא</translation>
    </message>
    <message id="desktop_ui_internetmp_update_server">
        <source>Update Server</source>
        <translation>שרת עדכונים</translation>
    </message>
    <message id="desktop_ui_update_working_dotdotdot">
        <source>Working...</source>
        <translation>עובד...</translation>
    </message>
    <message id="desktop_ui_internetmp_update_status">
        <source>Update available</source>
        <translation>עדכון זמין</translation>
    </message>
    <message id="desktop_ui_internetmp_cloud_status">
        <source>Cloud Server</source>
        <translation>שרת ענן</translation>
    </message>
    <message id="desktop_ui_mainmenusub_cloud_unsychronized">
        <source>Unsynchronized...</source>
        <translation>לא מסונכרן...</translation>
    </message>
    <message id="desktop_ui_vmp_software">
        <source>Software version</source>
        <translation>גרסת התוכנה</translation>
    </message>
    <message id="desktop_ui_vmp_database">
        <source>Database version</source>
        <translation>גרסת מסד הנתונים</translation>
    </message>
    <message id="desktop_ui_internetmp_cloud_status_signed_in">
        <source>Signed in</source>
        <translation>מחובר</translation>
    </message>
    <message id="desktop_ui_internetmp_cloud_status_disabled">
        <source>Disabled</source>
        <translation>מושבת</translation>
    </message>
    <message id="desktop_ui_updater_available_yes">
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message id="desktop_ui_updater_available_server_online">
        <source>Online</source>
        <translation>מקוון</translation>
    </message>
    <message id="desktop_ui_updater_available_no">
        <source>No</source>
        <translation>לא</translation>
    </message>
    <message id="desktop_ui_updater_error">
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message id="desktop_ui_settings_operator_name">
        <source>Operator Name</source>
        <translation>שם המפעיל</translation>
    </message>
    <message id="desktop_ui_revision_th_rvtime">
        <source>Edit Date: %a</source>
        <translation>תאריך עריכה: %a</translation>
    </message>
    <message id="desktop_ui_revision_tb_changed">
        <source>Changed %a</source>
        <translation>שונה: %a</translation>
    </message>
    <message id="desktop_ui_revision_tb_prevv">
        <source>Previous Value: %a</source>
        <translation>ערך קודם: %a</translation>
    </message>
    <message id="desktop_ui_revision_tb_newv">
        <source>New Value: %a</source>
        <translation>ערך חדש: %a</translation>
    </message>
    <message id="desktop_ui_db_import_restore_title">
        <source>Restore Database Backup</source>
        <translation>שחזור גיבוי מסד נתונים</translation>
    </message>
    <message id="desktop_ui_settings_save_btn">
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message id="desktop_sw_settings_profile_title">
        <source>Profile Settings</source>
        <translation>הגדרות פרופיל</translation>
    </message>
    <message id="desktop_ui_settings_language_select">
        <source>Application Language</source>
        <translation>שפת היישום</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_title">
        <source>Database Setup</source>
        <translation>הגדרת מסד נתונים</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbexport">
        <source>Database Export</source>
        <translation>ייצוא מסד נתונים</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbexport_text">
        <source>Saves a complete copy of the database (accounts, measurements, products and settings) to a file of your choice. Keep it somewhere safe to restore it later or on another computer.</source>
        <translation>שומר עותק מלא של מסד הנתונים (חשבונות, מדידות, מוצרים והגדרות) בקובץ לבחירתכם. שמרו אותו במקום בטוח כדי לשחזר אותו מאוחר יותר או במחשב אחר.</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbexport_btn">
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbimport">
        <source>Database Import</source>
        <translation>ייבוא מסד נתונים</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbimport_text">
        <source>Replaces the current database with a backup saved on this page. Everything stored since that backup is lost; the application restarts afterwards.</source>
        <translation>מחליף את מסד הנתונים הנוכחי בגיבוי שנשמר בדף זה. כל מה שנשמר מאז אותו גיבוי יאבד; היישום יופעל מחדש לאחר מכן.</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbimport_btn">
        <source>Restore</source>
        <translation>שחזור</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbreset">
        <source>Database Reset</source>
        <translation>איפוס מסד נתונים</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbreset_text">
        <source>Deletes all accounts, measurements, water-treatment products and data shares on this computer and logs out of the cloud. Your settings are kept.</source>
        <translation>מוחק את כל החשבונות, המדידות, המוצרים לטיפול במים ושיתופי הנתונים במחשב זה ומתנתק מהענן. ההגדרות שלכם נשמרות.</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbreset_btn">
        <source>Reset</source>
        <translation>איפוס</translation>
    </message>
    <message id="desktop_ui_settings_input_error_title">
        <source>Input error</source>
        <translation>שגיאת קלט</translation>
    </message>
    <message id="desktop_ui_settings_input_error_opname_empty">
        <source>Operator Name must not be empty.</source>
        <translation>שם המפעיל לא יכול להיות ריק.</translation>
    </message>
    <message id="desktop_ui_config_application_restart_title">
        <source>Restart required</source>
        <translation>נדרשת הפעלה מחדש</translation>
    </message>
    <message id="desktop_ui_config_application_restart_body">
        <source>The application must be restarted for the changes to take effect. Restart now?</source>
        <translation>יש להפעיל מחדש את היישום כדי שהשינויים ייכנסו לתוקף. להפעיל מחדש כעת?</translation>
    </message>
    <message id="desktop_ui_db_export_backup_title">
        <source>Create Database Backup</source>
        <translation>יצירת גיבוי מסד נתונים</translation>
    </message>
    <message id="desktop_ui_db_export_error_copy_failed">
        <source>Database backup failed! Make sure you have enough disc space available and have the required permissions to write at the target location.</source>
        <translation>גיבוי מסד הנתונים נכשל! יש לוודא שיש מספיק מקום פנוי בדיסק ושיש לכם את ההרשאות הנדרשות לכתיבה במיקום היעד.</translation>
    </message>
    <message id="desktop_ui_db_import_export_success">
        <source>Database backup saved to: %a</source>
        <translation>גיבוי מסד הנתונים נשמר ב: %a</translation>
    </message>
    <message id="desktop_ui_db_import_restore_warning">
        <source>This operation will overwrite your current database and replace it with your backup file!</source>
        <translation>פעולה זו תדרוס את מסד הנתונים הנוכחי שלכם ותחליף אותו בקובץ הגיבוי!</translation>
    </message>
    <message id="desktop_sw_dbimport_failed_title">
        <source>Import failed</source>
        <translation>הייבוא נכשל</translation>
    </message>
    <message id="desktop_sw_dbimport_failed_text">
        <source>Database import failed. Make sure the database was created from a Tellamo backup!</source>
        <translation>ייבוא מסד הנתונים נכשל. יש לוודא שמסד הנתונים נוצר מגיבוי של Tellamo!</translation>
    </message>
    <message id="desktop_ui_db_import_restore_success">
        <source>Database successfully restored. The application will now restart.</source>
        <translation>מסד הנתונים שוחזר בהצלחה. היישום יופעל מחדש כעת.</translation>
    </message>
    <message id="desktop_sw_resetdb_title">
        <source>Reset Database</source>
        <translation>איפוס מסד הנתונים</translation>
    </message>
    <message id="desktop_sw_resetdb_text">
        <source>All accounts, measurements, water-treatment products and data shares on this computer will be deleted, and the cloud login is removed. Your settings are kept. Data in your cloud account is not affected. Reset the database now?</source>
        <translation>כל החשבונות, המדידות, המוצרים לטיפול במים ושיתופי הנתונים במחשב זה יימחקו, וההתחברות לענן תוסר. ההגדרות שלכם נשמרות. הנתונים בחשבון הענן שלכם אינם מושפעים. לאפס את מסד הנתונים כעת?</translation>
    </message>
    <message id="desktop_sw_dbreset_title">
        <source>Reset Database</source>
        <translation>איפוס מסד הנתונים</translation>
    </message>
    <message id="desktop_sw_dbreset_text">
        <source>Database has been reset. Please restart the application.</source>
        <translation>מסד הנתונים אופס. נא להפעיל מחדש את היישום.</translation>
    </message>
    <message id="desktop_sw_dbreset_failed_text">
        <source>The database could not be reset: %1</source>
        <translation>לא ניתן היה לאפס את מסד הנתונים: %1</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_clear_one_meas_dlg_title">
        <source>Clear account measurements</source>
        <translation>ניקוי מדידות החשבון</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_clear_one_meas_dlg_text">
        <source>Delete all saved measurements from this account?</source>
        <translation>למחוק את כל המדידות השמורות מחשבון זה?</translation>
    </message>
    <message id="desktop_sw_vx_delete_account_title">
        <source>Delete Vexamet Account</source>
        <translation>מחיקת חשבון Vexamet</translation>
    </message>
    <message id="desktop_sw_vx_delete_account_body">
        <source>Delete selected account? All measurements of this account will also be deleted.</source>
        <translation>למחוק את החשבון שנבחר? כל המדידות של חשבון זה יימחקו גם הן.</translation>
    </message>
    <message id="brivapp_text_yourdev">
        <source>Your Device</source>
        <translation>המכשיר שלכם</translation>
    </message>
    <message id="brivapp_text_selectacc">
        <source>Select Account:</source>
        <translation>בחירת חשבון:</translation>
    </message>
    <message id="brivapp_OTA_in_progress">
        <source>Firmware Update in progress...</source>
        <translation>עדכון קושחה מתבצע...</translation>
    </message>
    <message id="brivapp_OTA_please_be_patient">
        <source>This process can take up to 10 minutes, please be patient. Do not close the App and do not lock your phones screen until the process is complete.</source>
        <translation>תהליך זה עשוי להימשך עד 10 דקות, נא להמתין בסבלנות. אין לסגור את האפליקציה ואין לנעול את מסך הטלפון עד לסיום התהליך.</translation>
    </message>
    <message id="brivapp_btn_disconnect">
        <source>Disconnect</source>
        <translation>ניתוק</translation>
    </message>
    <message id="brivapp_title_error">
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message id="brivapp_text_proderror">
        <source>Protocol error!</source>
        <translation>שגיאת פרוטוקול!</translation>
    </message>
    <message id="brivapp_text_devn">
        <source>Device Name:</source>
        <translation>שם המכשיר:</translation>
    </message>
    <message id="brivapp_text_sern">
        <source>Serial Number:</source>
        <translation>מספר סידורי:</translation>
    </message>
    <message id="brivapp_text_firm">
        <source>Firmware:</source>
        <translation>קושחה:</translation>
    </message>
    <message id="brivapp_text_mem">
        <source>Memory:</source>
        <translation>זיכרון:</translation>
    </message>
    <message id="brivapp_text_time">
        <source>Device Time:</source>
        <translation>שעון המכשיר:</translation>
    </message>
    <message id="brivapp_import_measurements_dialog_body">
        <source>Import %a test results from the Brivola?</source>
        <translation>לייבא %a תוצאות בדיקה מה-Brivola?</translation>
    </message>
    <message id="brivapp_import_measurements_dialog_head">
        <source>Import Measurements</source>
        <translation>ייבוא מדידות</translation>
    </message>
    <message id="brivapp_text_importcomp">
        <source>Import complete</source>
        <translation>הייבוא הושלם</translation>
    </message>
    <message id="brivapp_text_measimpoandrem">
        <source>All saved measurements were imported and removed from the Brivola.</source>
        <translation>כל המדידות השמורות יובאו והוסרו מה-Brivola.</translation>
    </message>
    <message id="brivapp_import_failed_title">
        <source>Import failed</source>
        <translation>הייבוא נכשל</translation>
    </message>
    <message id="brivapp_OTA_dialog_title">
        <source>Update Brivola</source>
        <translation>עדכון Brivola</translation>
    </message>
    <message id="brivapp_OTA_dialog_body">
        <source>An update for your Brivola device is available. Update now?</source>
        <translation>קיים עדכון למכשיר ה-Brivola שלכם. לעדכן כעת?</translation>
    </message>
    <message id="brivapp_OTA_update_complete_title">
        <source>Update complete</source>
        <translation>העדכון הושלם</translation>
    </message>
    <message id="brivapp_OTA_update_complete_body">
        <source>Your Brivola was successfully updated!</source>
        <translation>ה-Brivola שלכם עודכן בהצלחה!</translation>
    </message>
    <message id="brivapp_OTA_error_dialog_title">
        <source>Update failed</source>
        <translation>העדכון נכשל</translation>
    </message>
    <message id="brivapp_OTA_error_dialog_general_message">
        <source>An error occurred during the update. Check if the batteries are charged and the device is in close proximity, restart the Brivola and try again. Error Code:</source>
        <translation>אירעה שגיאה במהלך העדכון. יש לוודא שהסוללות טעונות ושהמכשיר נמצא בקרבת מקום, להפעיל מחדש את ה-Brivola ולנסות שוב. קוד שגיאה:</translation>
    </message>
    <message id="desktop_ui_vexamet_update_failed_disk">
        <source>Could not read updates from your local hard drive. If this error persists, try reinstalling the application.</source>
        <translation>לא ניתן היה לקרוא עדכונים מהכונן הקשיח המקומי. אם השגיאה נמשכת, יש לנסות להתקין מחדש את היישום.</translation>
    </message>
    <message id="desktop_ui_vexamet_update_failed_extract">
        <source>Could not create database update. Check for software updates and try again.</source>
        <translation>לא ניתן היה ליצור את עדכון מסד הנתונים. יש לבדוק אם קיימים עדכוני תוכנה ולנסות שוב.</translation>
    </message>
    <message id="desktop_ui_vexamet_update_failed_protocol_error">
        <source>The Vexamet reported an unexpected error. If this error persists, please contact the developer at</source>
        <translation>ה-Vexamet דיווח על שגיאה בלתי צפויה. אם השגיאה נמשכת, נא לפנות למפתח בכתובת</translation>
    </message>
    <message id="desktop_ui_vexamet_update_battery_too_low">
        <source>Battery too low. The Vexamet&apos;s batteries must be at least 30%. Alternatively, you can connect the A/C adapter.</source>
        <translation>הסוללה חלשה מדי. רמת הסוללות של ה-Vexamet חייבת להיות 30% לפחות. לחלופין, ניתן לחבר את מתאם החשמל.</translation>
    </message>
    <message id="desktop_ui_vexamet_update_failed_con_lost">
        <source>The connection to the Vexamet was lost and could not be recovered. Check the Vexamet&apos;s batteries and restart the update.</source>
        <translation>החיבור ל-Vexamet אבד ולא ניתן היה לשחזר אותו. יש לבדוק את הסוללות של ה-Vexamet ולהפעיל מחדש את העדכון.</translation>
    </message>
    <message id="desktop_ui_fragment_vxf_error_connection_lost">
        <source>Error: connection lost!</source>
        <translation>שגיאה: החיבור אבד!</translation>
    </message>
    <message id="desktop_ui_fragment_vxf_error_connection_lost_ext">
        <source>Please make sure the Vexamet device is in range and its batteries are charged.</source>
        <translation>יש לוודא שמכשיר ה-Vexamet נמצא בטווח ושהסוללות שלו טעונות.</translation>
    </message>
    <message id="desktop_ui_fragment_vxf_error_invalid_response">
        <source>Error: invalid response!</source>
        <translation>שגיאה: תגובה לא תקינה!</translation>
    </message>
    <message id="desktop_ui_fragment_vxf_error_invalid_response_ext">
        <source>The device does not appear to be a Vexamet! Make sure to connect to the correct address.</source>
        <translation>נראה שהמכשיר אינו Vexamet! יש לוודא שהחיבור הוא לכתובת הנכונה.</translation>
    </message>
    <message id="desktop_ui_fragment_vxf_error_calibration_failed">
        <source>Error: Calibration failed!</source>
        <translation>שגיאה: הכיול נכשל!</translation>
    </message>
    <message id="desktop_ui_fragment_vxf_error_calibration_failed_ext">
        <source>The device could not be calibrated automatically. Please recalibrate the device manually by using the onboard controls.</source>
        <translation>לא ניתן היה לכייל את המכשיר באופן אוטומטי. נא לכייל מחדש את המכשיר ידנית באמצעות הלחצנים שעליו.</translation>
    </message>
    <message id="desktop_ui_vexamet_update_preparingfw_top">
        <source>Preparing to update...</source>
        <translation>מתבצעת הכנה לעדכון...</translation>
    </message>
    <message id="desktop_ui_vexamet_update_preparingfw_bootldr">
        <source>Starting bootloader...</source>
        <translation>ה-Bootloader מופעל...</translation>
    </message>
    <message id="corbinel_vexamet_update_firmware_top">
        <source>Firmware update...</source>
        <translation>עדכון קושחה...</translation>
    </message>
    <message id="corbinel_vexamet_update_firmware_sub">
        <source>Transmitting device firmware update...</source>
        <translation>עדכון הקושחה של המכשיר מועבר...</translation>
    </message>
    <message id="desktop_ui_vexamet_update_preparingd_top">
        <source>Preparing database update...</source>
        <translation>מתבצעת הכנה לעדכון מסד הנתונים...</translation>
    </message>
    <message id="desktop_ui_vexamet_update_preparingd_bootldr">
        <source>Configuring Vexamet...</source>
        <translation>ה-Vexamet מוגדר...</translation>
    </message>
    <message id="corbinel_ui_vexamet_update_database_top">
        <source>Database update...</source>
        <translation>עדכון מסד נתונים...</translation>
    </message>
    <message id="corbinel_vexamet_update_database_sub">
        <source>Transmitting database update...</source>
        <translation>עדכון מסד הנתונים מועבר...</translation>
    </message>
    <message id="desktop_ui_vexamet_update_restart">
        <source>Your Vexamet is restarting</source>
        <translation>ה-Vexamet שלכם מופעל מחדש</translation>
    </message>
    <message id="corbinel_vexamet_update_restart_sub">
        <source>Your Vexamet is restarting...</source>
        <translation>ה-Vexamet שלכם מופעל מחדש...</translation>
    </message>
    <message id="desktop_ui_vexamet_update_complete">
        <source>Update complete</source>
        <translation>העדכון הושלם</translation>
    </message>
    <message id="desktop_ui_vexamet_update_failed_title">
        <source>Update failed!</source>
        <translation>העדכון נכשל!</translation>
    </message>
    <message id="desktop_sw_calibration_form_title">
        <source>Device Calibration</source>
        <translation>כיול המכשיר</translation>
    </message>
    <message id="desktop_sw_calibration_form_header">
        <source>Recalibrate your Vexamet or it&apos;s adapters.</source>
        <translation>כיול מחדש של ה-Vexamet או של המתאמים שלו.</translation>
    </message>
    <message id="desktop_sw_calibration_button">
        <source>Calibrate</source>
        <translation>כיול</translation>
    </message>
    <message id="desktop_sw_calibration_calibration_type">
        <source>Calibration Type</source>
        <translation>סוג כיול</translation>
    </message>
    <message id="desktop_sw_calibrate_success_title">
        <source>Calibration OK</source>
        <translation>הכיול תקין</translation>
    </message>
    <message id="desktop_sw_calibrate_success_message">
        <source>Calibration performed successfully. Create calibration certificate?</source>
        <translation>הכיול בוצע בהצלחה. ליצור תעודת כיול?</translation>
    </message>
    <message id="desktop_sw_remotecontrol_title">
        <source>Remote Measurement</source>
        <translation>מדידה מרחוק</translation>
    </message>
    <message id="corbinel_vexamet_update_progress_generic">
        <source>Updating Vexamet...</source>
        <translation>ה-Vexamet מתעדכן...</translation>
    </message>
    <message id="corbinel_vexamet_update_progress_sub_starting">
        <source>Starting Update...</source>
        <translation>העדכון מתחיל...</translation>
    </message>
    <message id="brivapp_title_connecting">
        <source>Connecting...</source>
        <translation>מתחבר...</translation>
    </message>
    <message id="brivapp_label_logfl">
        <source>Log file location:</source>
        <translation>מיקום קובץ היומן:</translation>
    </message>
    <message id="brivapp_label_lastm">
        <source>Last measurement:</source>
        <translation>מדידה אחרונה:</translation>
    </message>
    <message id="brivapp_btn_start">
        <source>Start</source>
        <translation>התחלה</translation>
    </message>
    <message id="brivapp_btn_exit">
        <source>Exit</source>
        <translation>יציאה</translation>
    </message>
    <message id="brivapp_title_init">
        <source>Initiating...</source>
        <translation>מאתחל...</translation>
    </message>
    <message id="brivapp_title_readdev">
        <source>Reading device...</source>
        <translation>קורא את המכשיר...</translation>
    </message>
    <message id="brivapp_text_cetest">
        <source>Brivola CE Test</source>
        <translation>בדיקת CE של Brivola</translation>
    </message>
    <message id="brivapp_text_serial">
        <source>Serial:</source>
        <translation>מספר סידורי:</translation>
    </message>
    <message id="brivapp_title_conlostre">
        <source>Connection lost! Reconnecting...</source>
        <translation>החיבור אבד! מתחבר מחדש...</translation>
    </message>
    <message id="brivapp_btn_stop">
        <source>Stop</source>
        <translation>עצירה</translation>
    </message>
    <message id="desktop_ui_remote_skip">
        <source>Skip</source>
        <translation>דילוג</translation>
    </message>
    <message id="desktop_ui_remote_continue">
        <source>Continue</source>
        <translation>המשך</translation>
    </message>
    <message id="desktop_ui_remote_zero">
        <source>Zero</source>
        <translation>אפס</translation>
    </message>
    <message id="desktop_ui_remote_test">
        <source>Test</source>
        <translation>מדידה</translation>
    </message>
    <message id="desktop_ui_remote_discard">
        <source>Discard</source>
        <translation>ביטול שינויים</translation>
    </message>
    <message id="desktop_ui_remote_save">
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message id="desktop_ui_remote_return">
        <source>Return</source>
        <translation>חזרה</translation>
    </message>
    <message id="desktop_ui_remote_reuse_last_zero">
        <source>Reuse last Zero?</source>
        <translation>להשתמש באפס האחרון?</translation>
    </message>
    <message id="desktop_ui_remote_reuse_last_zero_ext">
        <source>Reuse last Zero?</source>
        <translation>להשתמש שוב במדידת האפס האחרונה?</translation>
    </message>
    <message id="desktop_ui_remote_error">
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message id="desktop_ui_remote_fatal_unexpected_error">
        <source>An unexpected error occurred. If this error persists, please contact support.</source>
        <translation>אירעה שגיאה בלתי צפויה. אם השגיאה נמשכת, נא לפנות לתמיכה.</translation>
    </message>
    <message id="desktop_ui_remote_cancel_measurement_title">
        <source>Cancel Measurement</source>
        <translation>ביטול המדידה</translation>
    </message>
    <message id="desktop_ui_remote_are_you_sure">
        <source>Are you sure?</source>
        <translation>האם אתם בטוחים?</translation>
    </message>
    <message id="desktop_ui_remote_save_failed_head">
        <source>Failed to Save</source>
        <translation>השמירה נכשלה</translation>
    </message>
    <message id="desktop_ui_remote_save_failed_body">
        <source>The result was not saved. If this error persists, please contact support.</source>
        <translation>התוצאה לא נשמרה. אם השגיאה נמשכת, נא לפנות לתמיכה.</translation>
    </message>
    <message id="desktop_ui_remote_connection_was_lost">
        <source>The Bluetooth connection to the Vexamet was lost.</source>
        <translation>חיבור ה-Bluetooth ל-Vexamet אבד.</translation>
    </message>
    <message id="desktop_ui_remote_recalibration_required">
        <source>Calibration invalid</source>
        <translation>הכיול אינו תקף</translation>
    </message>
    <message id="desktop_ui_remote_recalibration_required_ext">
        <source>Vexamet needs to be calibrated to continue. Calibrate Vexamet now?</source>
        <translation>יש לכייל את ה-Vexamet כדי להמשיך. לכייל את ה-Vexamet כעת?</translation>
    </message>
    <message id="desktop_ui_remote_battery_too_low">
        <source>Battery too low</source>
        <translation>הסוללה חלשה מדי</translation>
    </message>
    <message id="desktop_ui_remote_battery_too_low_ext">
        <source>The Vexamet&apos;s battery is too low to measure now. Please use fresh batteries or connect the A/C adaptor.</source>
        <translation>הסוללה של ה-Vexamet חלשה מדי למדידה כעת. נא להשתמש בסוללות חדשות או לחבר את מתאם החשמל.</translation>
    </message>
    <message id="desktop_ui_remote_parameter_value">
        <source>Parameter Value:</source>
        <translation>ערך הפרמטר:</translation>
    </message>
    <message id="desktop_ui_remote_underrange">
        <source>too low</source>
        <translation>מתחת לטווח</translation>
    </message>
    <message id="desktop_ui_remote_overrange">
        <source>Too high</source>
        <translation>מעל לטווח</translation>
    </message>
    <message id="desktop_ui_remote_too_low">
        <source>Too Low</source>
        <translation>נמוך מדי</translation>
    </message>
    <message id="desktop_ui_remote_too_high">
        <source>Too High</source>
        <translation>גבוה מדי</translation>
    </message>
    <message id="desktop_ui_remote_parameter">
        <source>Parameter:</source>
        <translation>פרמטר:</translation>
    </message>
    <message id="desktop_ui_remote_measure_button_save">
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message id="desktop_ui_remote_result_convert">
        <source>Convert</source>
        <translation>המרה</translation>
    </message>
    <message id="desktop_ui_remote_measure_button_saved">
        <source>Saved</source>
        <translation>נשמר</translation>
    </message>
    <message id="desktop_ui_remote_wait_until_the_chemical_fully_reacted">
        <source>Wait until the reagent has fully reacted</source>
        <translation>יש להמתין עד שהריאגנט יגיב במלואו</translation>
    </message>
    <message id="desktop_ui_remote_time_left">
        <source>Time Left:</source>
        <translation>זמן שנותר:</translation>
    </message>
    <message id="desktop_ui_remote_seconds">
        <source>seconds</source>
        <translation>שניות</translation>
    </message>
    <message id="brivapp_btn_ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="brivapp_btn_register">
        <source>Register</source>
        <translation>הרשמה</translation>
    </message>
    <message id="brivapp_btn_login">
        <source>Login</source>
        <translation>התחברות</translation>
    </message>
    <message id="brivapp_btn_lost_pw">
        <source>Lost Password</source>
        <translation>שכחתי סיסמה</translation>
    </message>
    <message id="corbinel_cloud_email_placeholder">
        <source>name@example.com</source>
        <translation>name@example.com</translation>
    </message>
    <message id="corbinel_cloud_sync_up_on_register">
        <source>Upload current database</source>
        <translation>העלאת מסד הנתונים הנוכחי</translation>
    </message>
    <message id="corbinel_cloud_btn_register">
        <source>Register</source>
        <translation>הרשמה</translation>
    </message>
    <message id="corbinel_cloud_ui_warning_register">
        <source>Warning: All local accounts and measurements will be deleted!</source>
        <translation>אזהרה: כל החשבונות והמדידות המקומיים יימחקו!</translation>
    </message>
    <message id="corbinel_cloud_email_descr">
        <source>Email:</source>
        <translation>דוא&quot;ל:</translation>
    </message>
    <message id="corbinel_cloud_password_descr">
        <source>Password:</source>
        <translation>סיסמה:</translation>
    </message>
    <message id="corbinel_cloud_password_repeat_descr">
        <source>Repeat:</source>
        <translation>אימות:</translation>
    </message>
    <message id="corbinel_cloud_login_header">
        <source>Login</source>
        <translation>התחברות</translation>
    </message>
    <message id="corbinel_cloud_ui_warning_login">
        <source>All local accounts and measurements not already synchronized will be deleted!</source>
        <translation>כל החשבונות והמדידות המקומיים שטרם סונכרנו יימחקו!</translation>
    </message>
    <message id="brivapp_register_email_invalid">
        <source>The email address is invalid. Please enter a valid</source>
        <translation>כתובת הדוא&quot;ל אינה תקינה. נא להזין כתובת תקינה.</translation>
    </message>
    <message id="brivapp_register_error_title">
        <source>Registration Error</source>
        <translation>שגיאת הרשמה</translation>
    </message>
    <message id="brivapp_register_password_too_short">
        <source>Please enter at least 6 characters as your password.</source>
        <translation>נא להזין סיסמה בת 6 תווים לפחות.</translation>
    </message>
    <message id="brivapp_register_password_mismatch">
        <source>The passwords you entered do not match.</source>
        <translation>הסיסמאות שהוזנו אינן תואמות.</translation>
    </message>
    <message id="brivapp_login_error_title">
        <source>Login Error</source>
        <translation>שגיאת התחברות</translation>
    </message>
    <message id="brivapp_login_password_empty">
        <source>Please enter your password.</source>
        <translation>נא להזין את הסיסמה.</translation>
    </message>
    <message id="desktop_ui_cloud_register_ok">
        <source>Registration successful</source>
        <translation>ההרשמה הצליחה</translation>
    </message>
    <message id="desktop_ui_cloud_register_ok_ext">
        <source>Your cloud account was created and your database is now linked to your cloud account.</source>
        <translation>חשבון הענן שלכם נוצר ומסד הנתונים שלכם מקושר כעת לחשבון הענן.</translation>
    </message>
    <message id="desktop_ui_cloud_login_ok">
        <source>Login successful</source>
        <translation>ההתחברות הצליחה</translation>
    </message>
    <message id="desktop_ui_cloud_login_ok_ext">
        <source>Your database is now linked to your cloud account.</source>
        <translation>מסד הנתונים שלכם מקושר כעת לחשבון הענן שלכם.</translation>
    </message>
    <message id="software_ui_cloud_network_error">
        <source>Network Error</source>
        <translation>שגיאת רשת</translation>
    </message>
    <message id="software_ui_cloud_network_error_ext">
        <source>A network error occurred. Please check your internet connection and try again.</source>
        <translation>אירעה שגיאת רשת. יש לבדוק את החיבור לאינטרנט ולנסות שוב.</translation>
    </message>
    <message id="desktop_ui_cloud_registration_failed">
        <source>Registration failed</source>
        <translation>ההרשמה נכשלה</translation>
    </message>
    <message id="desktop_ui_cloud_registration_failed_ext">
        <source>An account with this email address already exists.</source>
        <translation>כבר קיים חשבון עם כתובת דוא&quot;ל זו.</translation>
    </message>
    <message id="desktop_ui_cloud_login_wrong">
        <source>Login failed</source>
        <translation>ההתחברות נכשלה</translation>
    </message>
    <message id="desktop_ui_cloud_login_wrong_ext">
        <source>The provided email-address and password did not match or there is no user registered with this email.</source>
        <translation>כתובת הדוא&quot;ל והסיסמה שסופקו אינן תואמות, או שאין משתמש רשום עם כתובת דוא&quot;ל זו.</translation>
    </message>
    <message id="desktop_ui_cloud_email_confirmation">
        <source>Email confirmation</source>
        <translation>אימות דוא&quot;ל</translation>
    </message>
    <message id="desktop_ui_cloud_email_confirmation_ext">
        <source>The registration requires an email confirmation.</source>
        <translation>ההרשמה מחייבת אימות בדוא&quot;ל.</translation>
    </message>
    <message id="desktop_ui_cloud_registration_failed_disabled">
        <source>Registration failed</source>
        <translation>ההרשמה נכשלה</translation>
    </message>
    <message id="desktop_ui_cloud_registration_failed_disabled_extr">
        <source>Registration is disabled on this cloud server.</source>
        <translation>ההרשמה מושבתת בשרת ענן זה.</translation>
    </message>
    <message id="software_ui_cloud_protocol_error">
        <source>Protocol Error</source>
        <translation>שגיאת פרוטוקול</translation>
    </message>
    <message id="software_ui_cloud_protocol_error_ext">
        <source>A protocol error occurred. Please check if an update for this application is available and try again.</source>
        <translation>אירעה שגיאת פרוטוקול. יש לבדוק אם קיים עדכון ליישום זה ולנסות שוב.</translation>
    </message>
    <message id="brivapp_cloud_disable_dlg_title">
        <source>Disable Cloud</source>
        <translation>השבתת הענן</translation>
    </message>
    <message id="brivapp_cloud_disable_dlg_body">
        <source>Are you sure you want to disable the cloud?</source>
        <translation>האם אתם בטוחים שברצונכם להשבית את הענן?</translation>
    </message>
    <message id="desktop_ui_cloud_no_internet">
        <source>No internet</source>
        <translation>אין אינטרנט</translation>
    </message>
    <message id="desktop_ui_cloud_no_internet_ext">
        <source>Could not connect to the cloud server, please check your internet connection.</source>
        <translation>לא ניתן היה להתחבר לשרת הענן. יש לבדוק את החיבור לאינטרנט.</translation>
    </message>
    <message id="desktop_sw_fragcloudaccount_fragmenttitle">
        <source>Cloud Account</source>
        <translation>חשבון ענן</translation>
    </message>
    <message id="desktop_sw_disable_cloud_button">
        <source>Disable Cloud</source>
        <translation>השבתת הענן</translation>
    </message>
    <message id="corbinel_cloud_overview_title">
        <source>Overview</source>
        <translation>סקירה כללית</translation>
    </message>
    <message id="corbinel_cloud_overview_accname">
        <source>Account Name:</source>
        <translation>שם החשבון:</translation>
    </message>
    <message id="corbinel_cloud_overview_last_check">
        <source>Last checked:</source>
        <translation>בדיקה אחרונה:</translation>
    </message>
    <message id="corbinel_cloud_overview_last_mod">
        <source>Last change:</source>
        <translation>שינוי אחרון:</translation>
    </message>
    <message id="corbinel_cloud_overview_num_accounts">
        <source>Num. Accounts:</source>
        <translation>מספר חשבונות:</translation>
    </message>
    <message id="corbinel_cloud_overview_num_measurements">
        <source>Num. Measurements:</source>
        <translation>מספר מדידות:</translation>
    </message>
    <message id="desktop_ui_result_lastedited_never">
        <source>never</source>
        <translation>אף פעם</translation>
    </message>
    <message id="desktop_sw_cloud_v_numaccounts">
        <source>%a Accounts</source>
        <translation>%a חשבונות</translation>
    </message>
    <message id="desktop_sw_cloud_v_nummeasures">
        <source>%a Measurements</source>
        <translation>%a מדידות</translation>
    </message>
    <message id="brivapp_cloud_working_title">
        <source>Synchronizing</source>
        <translation>מתבצע סנכרון</translation>
    </message>
    <message id="brivapp_cloud_working_text">
        <source>Communicating with the cloud server...</source>
        <translation>מתבצעת תקשורת עם שרת הענן...</translation>
    </message>
    <message id="corbinel_cloud_supervisor_removeaccess">
        <source>Remove Access</source>
        <translation>הסרת גישה</translation>
    </message>
    <message id="corbinel_cloud_supervisor_readaccess">
        <source>Read Only Access</source>
        <translation>גישת קריאה בלבד</translation>
    </message>
    <message id="corbinel_cloud_supervisor_readandadd">
        <source>Read and Add Measures</source>
        <translation>קריאה והוספת מדידות</translation>
    </message>
    <message id="corbinel_cloud_supervisor_fullaccess">
        <source>Full Access</source>
        <translation>גישה מלאה</translation>
    </message>
    <message id="ui_cloud_no_server_title">
        <source>No cloud server</source>
        <translation>אין שרת ענן</translation>
    </message>
    <message id="ui_cloud_no_server_body">
        <source>No cloud server is set up: the setting %1 in %2 names none. Nothing was sent.</source>
        <translation>לא הוגדר שרת ענן: ההגדרה %1 ב-%2 אינה מציינת שרת. דבר לא נשלח.</translation>
    </message>
    <message id="desktop_report_file_write_failed">
        <source>The file %1 could not be written: %2</source>
        <translation>לא ניתן היה לכתוב את הקובץ %1: %2</translation>
    </message>
    <message id="ui_save_replace_question">
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 כבר קיים.
האם להחליף אותו?</translation>
    </message>
</context>
</TS>
