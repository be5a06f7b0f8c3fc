<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name></name>
    <message id="brivapp_OTA_error_file_invalid">
        <source>Update File Type Invalid. Please reinstall the Application and try again.</source>
        <translation>نوع فایل به‌روزرسانی نامعتبر است. لطفاً برنامه را دوباره نصب کنید و دوباره تلاش کنید.</translation>
    </message>
    <message id="brivapp_OTA_error_file_open">
        <source>Update File not found. Please reinstall the Application and try again.</source>
        <translation>فایل به‌روزرسانی پیدا نشد. لطفاً برنامه را دوباره نصب کنید و دوباره تلاش کنید.</translation>
    </message>
    <message id="brivapp_OTA_error_file_read">
        <source>Update File could not be read. Please reinstall the Application and try again.</source>
        <translation>فایل به‌روزرسانی خوانده نشد. لطفاً برنامه را دوباره نصب کنید و دوباره تلاش کنید.</translation>
    </message>
    <message id="brivapp_application_startup_error_permissions_declined">
        <source>Not all required permissions were granted, the application will now close. Restart the application if you change your mind.</source>
        <translation>همه مجوزهای لازم داده نشد و برنامه اکنون بسته می‌شود. اگر نظرتان تغییر کرد، برنامه را دوباره اجرا کنید.</translation>
    </message>
    <message id="shell_critical_error_title">
        <source>Critical Error</source>
        <translation>خطای بحرانی</translation>
    </message>
    <message id="brivapp_application_startup_error_permissions">
        <source>Failed to load application. Make sure the app has the correct permissions and your storage is not full.</source>
        <translation>بارگذاری برنامه ناموفق بود. مطمئن شوید که برنامه مجوزهای درست را دارد و فضای ذخیره‌سازی پر نیست.</translation>
    </message>
    <message id="brivapp_application_startup_error_file_permissions">
        <source>Failed to read/write the program database. Make sure the application has permission to access the shared directory.</source>
        <translation>خواندن/نوشتن پایگاه داده برنامه ناموفق بود. مطمئن شوید که برنامه اجازه دسترسی به پوشه مشترک را دارد.</translation>
    </message>
    <message id="shell_udb_not_created_body">
        <source>Tellamo cannot create its database file %a. Make sure that you may write to this folder and that the storage is not full, then start Tellamo again.</source>
        <translation>Tellamo نمی‌تواند فایل پایگاه داده خود %a را ایجاد کند. مطمئن شوید که اجازه نوشتن در این پوشه را دارید و فضای ذخیره‌سازی پر نیست، سپس Tellamo را دوباره اجرا کنید.</translation>
    </message>
    <message id="shell_udb_is_folder_body">
        <source>In place of the database file %a there is a folder. Move or rename that folder, then start Tellamo again.</source>
        <translation>به‌جای فایل پایگاه داده %a یک پوشه وجود دارد. آن پوشه را جابه‌جا کنید یا نامش را تغییر دهید، سپس Tellamo را دوباره اجرا کنید.</translation>
    </message>
    <message id="shell_udb_no_access_body">
        <source>Tellamo may not read its database file %a: it belongs to another user or its permissions forbid it. Give your user access to the file, or move it away to start with an empty database, then start Tellamo again.</source>
        <translation>Tellamo اجازه خواندن فایل پایگاه داده خود %a را ندارد: این فایل متعلق به کاربر دیگری است یا مجوزهای آن اجازه نمی‌دهد. به کاربر خود اجازه دسترسی به فایل بدهید، یا آن را جابه‌جا کنید تا با یک پایگاه داده خالی شروع شود، سپس Tellamo را دوباره اجرا کنید.</translation>
    </message>
    <message id="shell_udb_damaged_body">
        <source>The database file %a is damaged or is no Tellamo database. Move it away (Tellamo then starts with an empty database) or put a backup in its place, then start Tellamo again.</source>
        <translation>فایل پایگاه داده %a آسیب دیده است یا پایگاه داده Tellamo نیست. آن را جابه‌جا کنید (در این صورت Tellamo با پایگاه داده خالی شروع می‌شود) یا یک نسخه پشتیبان را جای آن بگذارید، سپس Tellamo را دوباره اجرا کنید.</translation>
    </message>
    <message id="brivapp_ble_scan_error_adapter_offline">
        <source>Please turn on your Bluetooth adapter and scan again.</source>
        <translation>لطفاً آداپتور Bluetooth خود را روشن کنید و دوباره جست‌وجو کنید.</translation>
    </message>
    <message id="brivapp_import_error_save">
        <source>The measurements could not be saved. They remain on the device.</source>
        <translation>اندازه‌گیری‌ها ذخیره نشدند. آن‌ها روی دستگاه باقی می‌مانند.</translation>
    </message>
    <message id="brivapp_import_error_timeout">
        <source>The user database did not confirm the import in time. The measurements remain on the device.</source>
        <translation>پایگاه داده کاربر، وارد کردن را به‌موقع تأیید نکرد. اندازه‌گیری‌ها روی دستگاه باقی می‌مانند.</translation>
    </message>
    <message id="brivapp_import_error_link">
        <source>The connection to the device was lost before the import finished. The measurements remain on the device.</source>
        <translation>اتصال به دستگاه پیش از پایان وارد کردن قطع شد. اندازه‌گیری‌ها روی دستگاه باقی می‌مانند.</translation>
    </message>
    <message id="desktop_ui_operator_name_for_imported_measurements">
        <source>manual</source>
        <translation>دستی</translation>
    </message>
    <message id="desktop_ui_value_underrange">
        <source>Underrange</source>
        <translation>کمتر از محدوده</translation>
    </message>
    <message id="desktop_ui_value_overrange">
        <source>Overrange</source>
        <translation>بیشتر از محدوده</translation>
    </message>
    <message id="desktop_ui_value_error">
        <source>error</source>
        <translation>خطا</translation>
    </message>
    <message id="desktop_model_fatal_invalid_packet">
        <source>invalid packet</source>
        <translation>بسته نامعتبر</translation>
    </message>
    <message id="desktop_model_fatal_invariant_invalid">
        <source>This should never happen</source>
        <translation>این وضعیت هرگز نباید رخ دهد</translation>
    </message>
    <message id="desktop_model_error_invariant_invalid">
        <source>This should never happen</source>
        <translation>این وضعیت هرگز نباید رخ دهد</translation>
    </message>
    <message id="desktop_chemistry_error_get">
        <source>get called on object with invalid key</source>
        <translation>get روی شیء با کلید نامعتبر فراخوانی شد</translation>
    </message>
    <message id="desktop_chemistry_error_set">
        <source>set called on object with invalid key</source>
        <translation>set روی شیء با کلید نامعتبر فراخوانی شد</translation>
    </message>
    <message id="desktop_model_fatal_feature_not_supported">
        <source>this feature is not supported</source>
        <translation>این قابلیت پشتیبانی نمی‌شود</translation>
    </message>
    <message id="desktop_report_calib_title">
        <source>CALIBRATION CONFIRMATION</source>
        <translation>گواهی کالیبراسیون</translation>
    </message>
    <message id="desktop_report_calib_text_brivola">
        <source>We confirm that the self-calibration of this Brivola photometer was carried out successfully. The device measures within its specified accuracy.</source>
        <translation>تأیید می‌کنیم که خودکالیبراسیون این فتومتر Brivola با موفقیت انجام شده است. دستگاه در محدوده دقت تعیین‌شده خود اندازه‌گیری می‌کند.</translation>
    </message>
    <message id="desktop_report_calib_serial">
        <source>Serial Number:</source>
        <translation>شماره سریال:</translation>
    </message>
    <message id="desktop_report_calib_fw">
        <source>Firmware:</source>
        <translation>میان‌افزار:</translation>
    </message>
    <message id="desktop_report_calib_db">
        <source>Database:</source>
        <translation>پایگاه داده:</translation>
    </message>
    <message id="desktop_report_calib_performed">
        <source>Calibration was performed:</source>
        <translation>تاریخ انجام کالیبراسیون:</translation>
    </message>
    <message id="desktop_ui_dbi_error_no_internet_title">
        <source>No internet</source>
        <translation>اینترنت در دسترس نیست</translation>
    </message>
    <message id="desktop_ui_dbi_error_no_internet_body">
        <source>Connection to cloud server failed. Please check your internet connection and try again.</source>
        <translation>اتصال به سرور ابری ناموفق بود. لطفاً اتصال اینترنت خود را بررسی کنید و دوباره تلاش کنید.</translation>
    </message>
    <message id="desktop_ui_dbi_error_proxy_title">
        <source>Proxy error</source>
        <translation>خطای پراکسی</translation>
    </message>
    <message id="desktop_ui_dbi_error_proxy_body">
        <source>Connection to the proxy failed. Please check your proxy and internet connection and try again.</source>
        <translation>اتصال به پراکسی ناموفق بود. لطفاً پراکسی و اتصال اینترنت خود را بررسی کنید و دوباره تلاش کنید.</translation>
    </message>
    <message id="desktop_ui_dbi_error_server_offline_title">
        <source>Cloud server offline</source>
        <translation>سرور ابری آفلاین است</translation>
    </message>
    <message id="desktop_ui_dbi_error_server_offline_body">
        <source>Connection to cloud server failed. The cloud server appears to be offline. Please try again in a few minutes.</source>
        <translation>اتصال به سرور ابری ناموفق بود. به نظر می‌رسد سرور ابری آفلاین است. لطفاً چند دقیقه دیگر دوباره تلاش کنید.</translation>
    </message>
    <message id="desktop_ui_dbi_error_login_title">
        <source>Cloud login failed</source>
        <translation>ورود به فضای ابری ناموفق بود</translation>
    </message>
    <message id="desktop_ui_dbi_error_su_title">
        <source>Shared user error</source>
        <translation>خطای کاربر اشتراکی</translation>
    </message>
    <message id="desktop_ui_dbi_error_su_body">
        <source>This shared database is no longer available to you. Your computer&apos;s database was reset to your own cloud database.</source>
        <translation>این پایگاه داده اشتراکی دیگر در دسترس شما نیست. پایگاه داده رایانه شما به پایگاه داده ابری خودتان بازنشانی شد.</translation>
    </message>
    <message id="desktop_ui_dbi_error_privilege_title">
        <source>Privilege too low</source>
        <translation>سطح دسترسی ناکافی</translation>
    </message>
    <message id="desktop_ui_dbi_error_privilege_body">
        <source>You do not have the required permission to edit or add accounts to this cloud&apos;s database.</source>
        <translation>شما مجوز لازم برای ویرایش یا افزودن حساب به پایگاه داده این فضای ابری را ندارید.</translation>
    </message>
    <message id="desktop_ui_dbi_error_account_changed_title">
        <source>Account not found</source>
        <translation>حساب پیدا نشد</translation>
    </message>
    <message id="desktop_ui_dbi_error_account_changed_body">
        <source>The account you were trying to edit/delete/add measurements to was not found after re-synchronization with the cloud.</source>
        <translation>حسابی که قصد ویرایش/حذف/افزودن اندازه‌گیری به آن را داشتید، پس از همگام‌سازی دوباره با فضای ابری پیدا نشد.</translation>
    </message>
    <message id="desktop_ui_dbi_error_share_user_title">
        <source>Shared user not found</source>
        <translation>کاربر اشتراکی پیدا نشد</translation>
    </message>
    <message id="desktop_ui_dbi_error_share_user_body">
        <source>No user is registered with the specified email-address.</source>
        <translation>هیچ کاربری با نشانی ایمیل مشخص‌شده ثبت‌نام نکرده است.</translation>
    </message>
    <message id="desktop_ui_dbi_error_file_io">
        <source>Cannot read file</source>
        <translation>خواندن فایل ممکن نیست</translation>
    </message>
    <message id="desktop_ui_dbi_error_file_io_body">
        <source>The specified file cannot be read.</source>
        <translation>فایل مشخص‌شده خوانده نمی‌شود.</translation>
    </message>
    <message id="desktop_ui_dbi_error_file_old_db_file_io">
        <source>Backup failed</source>
        <translation>پشتیبان‌گیری ناموفق بود</translation>
    </message>
    <message id="desktop_ui_dbi_error_file_old_db_file_io_body">
        <source>Cannot remove old database file from file system.</source>
        <translation>حذف فایل قدیمی پایگاه داده از سیستم فایل ممکن نیست.</translation>
    </message>
    <message id="desktop_ui_dbi_error_file_old_db_file_io_body_2">
        <source>Creating temporary backup failed. Make sure you have enough disc space available and have the required permissions to write at the database location.</source>
        <translation>ایجاد نسخه پشتیبان موقت ناموفق بود. مطمئن شوید که فضای کافی روی دیسک دارید و مجوزهای لازم برای نوشتن در محل پایگاه داده را دارید.</translation>
    </message>
    <message id="desktop_ui_dbi_error_protocol_title">
        <source>Protocol error</source>
        <translation>خطای پروتکل</translation>
    </message>
    <message id="desktop_ui_dbi_error_protocol_body">
        <source>The application encountered a protocol error with the cloud server. Please make sure you are using the newest version and try again.</source>
        <translation>برنامه با سرور ابری به خطای پروتکل برخورد. لطفاً مطمئن شوید که از جدیدترین نسخه استفاده می‌کنید و دوباره تلاش کنید.</translation>
    </message>
    <message id="desktop_report_dsr_title">
        <source>Dosage Recommendation</source>
        <translation>توصیه دوز</translation>
    </message>
    <message id="desktop_report_poolsize">
        <source>Test Base:</source>
        <translation>حجم آب:</translation>
    </message>
    <message id="desktop_ui_dsr_report_selected_parameter">
        <source>Selected Parameter:</source>
        <translation>پارامتر انتخاب‌شده:</translation>
    </message>
    <message id="desktop_ui_dsr_report_ucname">
        <source>Chemical Name:</source>
        <translation>نام ماده شیمیایی:</translation>
    </message>
    <message id="desktop_ui_dsr_report_uctarget">
        <source>Target Value:</source>
        <translation>مقدار هدف:</translation>
    </message>
    <message id="desktop_ui_dsr_report_ucamount">
        <source>Amount:</source>
        <translation>مقدار:</translation>
    </message>
    <message id="desktop_ui_dsr_legal_notice_title">
        <source>Legal Notice</source>
        <translation>اطلاعیه حقوقی</translation>
    </message>
    <message id="desktop_ui_dsr_legal_text">
        <source>This recommendation is calculated from your own measurements and the product data you entered. It is a guide only: check the result against the manufacturer&apos;s instructions before you dose. The authors of this software give no warranty for the recommendation and accept no liability for its use.</source>
        <translation>این توصیه بر اساس اندازه‌گیری‌های خودتان و داده‌های محصولی که وارد کرده‌اید محاسبه شده است. این فقط یک راهنماست: پیش از افزودن ماده، نتیجه را با دستورالعمل سازنده مقایسه کنید. سازندگان این نرم‌افزار هیچ ضمانتی برای این توصیه نمی‌دهند و هیچ مسئولیتی در قبال استفاده از آن نمی‌پذیرند.</translation>
    </message>
    <message id="desktop_report_dcw_exception">
        <source>Document Writer Exception</source>
        <translation>استثنا در نویسنده سند</translation>
    </message>
    <message id="desktop_report_measurement_journal">
        <source>Measurement-Journal</source>
        <translation>دفتر اندازه‌گیری</translation>
    </message>
    <message id="desktop_report_date_of_report">
        <source>Date of Report:</source>
        <translation>تاریخ گزارش:</translation>
    </message>
    <message id="desktop_report_selected_timeframe">
        <source>Selected Timeframe:</source>
        <translation>بازه زمانی انتخاب‌شده:</translation>
    </message>
    <message id="desktop_report_selected_account">
        <source>Account:</source>
        <translation>حساب:</translation>
    </message>
    <message id="desktop_report_date">
        <source>Date</source>
        <translation>تاریخ</translation>
    </message>
    <message id="desktop_report_time">
        <source>Time</source>
        <translation>زمان</translation>
    </message>
    <message id="desktop_report_serial">
        <source>S/N</source>
        <translation>S/N</translation>
    </message>
    <message id="desktop_report_operator">
        <source>Operator</source>
        <translation>اپراتور</translation>
    </message>
    <message id="desktop_report_parameter">
        <source>Parameter</source>
        <translation>پارامتر</translation>
    </message>
    <message id="desktop_report_result">
        <source>Result</source>
        <translation>نتیجه</translation>
    </message>
    <message id="desktop_report_unit">
        <source>Unit</source>
        <translation>واحد</translation>
    </message>
    <message id="desktop_report_status">
        <source>Status</source>
        <translation>وضعیت</translation>
    </message>
    <message id="desktop_ui_value_status_not_set">
        <source>-</source>
        <translation>-</translation>
    </message>
    <message id="desktop_ui_value_status_low">
        <source>Too Low!</source>
        <translation>خیلی کم!</translation>
    </message>
    <message id="desktop_ui_value_status_high">
        <source>Too High!</source>
        <translation>خیلی زیاد!</translation>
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
        <translation>عدد</translation>
    </message>
    <message id="desktop_ui_dsr_increase">
        <source>increase</source>
        <translation>افزایش</translation>
    </message>
    <message id="desktop_ui_dsr_decrease">
        <source>decrease</source>
        <translation>کاهش</translation>
    </message>
    <message id="desktop_ui_wtpdialog_type_poweder">
        <source>Powder</source>
        <translation>پودر</translation>
    </message>
    <message id="desktop_ui_wtpdialog_type_pill">
        <source>Tablet</source>
        <translation>قرص</translation>
    </message>
    <message id="desktop_ui_wtpdialog_type_liquid">
        <source>Liquid</source>
        <translation>مایع</translation>
    </message>
    <message id="desktop_ui_wtpdialog_type_other">
        <source>Other</source>
        <translation>سایر</translation>
    </message>
    <message id="ui_write_refused_title">
        <source>Not saved</source>
        <translation>ذخیره نشد</translation>
    </message>
    <message id="ui_report_failed_title">
        <source>Report not saved</source>
        <translation>گزارش ذخیره نشد</translation>
    </message>
    <message id="shell_userdb_not_readable">
        <source>The user database cannot be read. The application will now close.</source>
        <translation>پایگاه داده کاربر خوانده نمی‌شود. برنامه اکنون بسته می‌شود.</translation>
    </message>
    <message id="desktop_ui_forename">
        <source>Forename</source>
        <translation>نام</translation>
    </message>
    <message id="desktop_ui_surname">
        <source>Surname</source>
        <translation>نام خانوادگی</translation>
    </message>
    <message id="desktop_ui_customer_id">
        <source>Customer ID</source>
        <translation>شناسه مشتری</translation>
    </message>
    <message id="desktop_ui_street">
        <source>Street</source>
        <translation>خیابان</translation>
    </message>
    <message id="desktop_ui_city">
        <source>City</source>
        <translation>شهر</translation>
    </message>
    <message id="desktop_ui_zipcode">
        <source>ZIP Code</source>
        <translation>کد پستی</translation>
    </message>
    <message id="desktop_ui_country">
        <source>Country</source>
        <translation>کشور</translation>
    </message>
    <message id="desktop_ui_canton">
        <source>Canton</source>
        <translation>استان</translation>
    </message>
    <message id="desktop_ui_email">
        <source>Email</source>
        <translation>ایمیل</translation>
    </message>
    <message id="desktop_ui_phone1">
        <source>Phone 1</source>
        <translation>تلفن ۱</translation>
    </message>
    <message id="desktop_ui_phone2">
        <source>Phone 2</source>
        <translation>تلفن ۲</translation>
    </message>
    <message id="desktop_ui_fax">
        <source>Fax</source>
        <translation>فکس</translation>
    </message>
    <message id="desktop_ui_account_required_fields">
        <source>* above fields are required (must not be empty)</source>
        <translation>* پر کردن فیلدهای بالا الزامی است (نباید خالی باشند)</translation>
    </message>
    <message id="desktop_ui_notes">
        <source>Notes</source>
        <translation>یادداشت‌ها</translation>
    </message>
    <message id="desktop_ui_poolsize">
        <source>Water-Source-Size m³</source>
        <translation>حجم منبع آب m³</translation>
    </message>
    <message id="desktop_ui_poolnotes">
        <source>Water-Source-Notes</source>
        <translation>یادداشت‌های منبع آب</translation>
    </message>
    <message id="brivapp_btn_save">
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message id="brivapp_btn_cancel">
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message id="brivapp_title_editacc">
        <source>Edit Account</source>
        <translation>ویرایش حساب</translation>
    </message>
    <message id="brivapp_title_newacc">
        <source>New Account</source>
        <translation>حساب جدید</translation>
    </message>
    <message id="desktop_ui_information_missing">
        <source>Information missing</source>
        <translation>اطلاعات ناقص</translation>
    </message>
    <message id="desktop_ui_information_missing_ext">
        <source>Please fill out at least forename, surename, street, city and zip-code!</source>
        <translation>لطفاً دست‌کم نام، نام خانوادگی، خیابان، شهر و کد پستی را وارد کنید!</translation>
    </message>
    <message id="brivapp_dlg_unsaved_changes_title">
        <source>Unsaved changes</source>
        <translation>تغییرات ذخیره‌نشده</translation>
    </message>
    <message id="brivapp_dlg_unsaved_changes_body">
        <source>You have unsaved changes, are you sure you do not want to save?</source>
        <translation>تغییرات ذخیره‌نشده دارید. آیا مطمئن هستید که نمی‌خواهید ذخیره کنید؟</translation>
    </message>
    <message id="brivapp_btn_accounts">
        <source>Accounts</source>
        <translation>حساب‌ها</translation>
    </message>
    <message id="desktop_ui_accountlist_ribbon_clear">
        <source>Clear Account(s)</source>
        <translation>پاک کردن اندازه‌گیری‌های حساب</translation>
    </message>
    <message id="desktop_ui_remove_account_ribbon">
        <source>Delete Account(s)</source>
        <translation>حذف حساب(ها)</translation>
    </message>
    <message id="desktop_ui_write_vexamet_ribbon">
        <source>Write to Vexamet</source>
        <translation>نوشتن در Vexamet</translation>
    </message>
    <message id="brivapp_measures_account_report_btn">
        <source>Report</source>
        <translation>گزارش</translation>
    </message>
    <message id="desktop_sw_accounts_action_export_xlsx">
        <source>Export (XLSX)</source>
        <translation>صدور (XLSX)</translation>
    </message>
    <message id="desktop_ui_datatree_checkall">
        <source>Check all</source>
        <translation>انتخاب همه</translation>
    </message>
    <message id="brivapp_label_filterdp">
        <source>Filter:</source>
        <translation>فیلتر:</translation>
    </message>
    <message id="desktop_ui_filter_bindtext">
        <source>Search for Name, Address, Email, ...</source>
        <translation>جست‌وجوی نام، نشانی، ایمیل، ...</translation>
    </message>
    <message id="brivapp_accounts_import_dialog_body" numerus="yes">
        <source>Are you sure you want to delete %n Accounts? All measurement results saved with these accounts will also be deleted!</source>
        <translation>
            <numerusform>آیا مطمئن هستید که می‌خواهید %n حساب را حذف کنید؟ همه نتایج اندازه‌گیری ذخیره‌شده در این حساب‌ها نیز حذف خواهند شد!</numerusform>
        </translation>
    </message>
    <message id="brivapp_text_delacc">
        <source>Delete Accounts</source>
        <translation>حذف حساب‌ها</translation>
    </message>
    <message id="brivapp_measurements_delete_dialog_body" numerus="yes">
        <source>Are you sure you want to delete %n measurement results?</source>
        <translation>
            <numerusform>آیا مطمئن هستید که می‌خواهید %n نتیجه اندازه‌گیری را حذف کنید؟</numerusform>
        </translation>
    </message>
    <message id="brivapp_text_clearacc">
        <source>Clear Accounts</source>
        <translation>پاک کردن اندازه‌گیری‌های حساب‌ها</translation>
    </message>
    <message id="brivapp_pdf_report_saved_title">
        <source>PDF Saved</source>
        <translation>PDF ذخیره شد</translation>
    </message>
    <message id="brivapp_pdf_report_saved_body">
        <source>PDF saved. Open file now?</source>
        <translation>PDF ذخیره شد. اکنون فایل باز شود؟</translation>
    </message>
    <message id="desktop_sw_xlsx_export_fdiag_title">
        <source>Export to XLSX</source>
        <translation>صدور به XLSX</translation>
    </message>
    <message id="desktop_sw_xlsx_saved_body">
        <source>Data exported as XLSX file: %a</source>
        <translation>داده‌ها به‌صورت فایل XLSX صادر شدند: %a</translation>
    </message>
    <message id="desktop_sw_xlsx_saved_title">
        <source>Data exported</source>
        <translation>داده‌ها صادر شدند</translation>
    </message>
    <message id="desktop_ui_write_vexamet_error_title">
        <source>Not connected</source>
        <translation>متصل نیست</translation>
    </message>
    <message id="desktop_ui_write_vexamet_error_text">
        <source>This feature is only available when connected to a Vexamet device.</source>
        <translation>این قابلیت فقط هنگام اتصال به دستگاه Vexamet در دسترس است.</translation>
    </message>
    <message id="desktop_ui_write_vexamet_toomany_title">
        <source>Too many accounts</source>
        <translation>تعداد حساب‌ها زیاد است</translation>
    </message>
    <message id="desktop_ui_write_vexamet_toomany_text">
        <source>Please select no more than 20 accounts.</source>
        <translation>لطفاً حداکثر ۲۰ حساب انتخاب کنید.</translation>
    </message>
    <message id="desktop_ui_write_vexamet_ok_title">
        <source>Accounts exported</source>
        <translation>حساب‌ها صادر شدند</translation>
    </message>
    <message id="desktop_ui_write_vexamet_ok_text">
        <source>The selected accounts have been written to the Vexamet.</source>
        <translation>حساب‌های انتخاب‌شده در Vexamet نوشته شدند.</translation>
    </message>
    <message id="brivapp_fragment_active_chlorine_title">
        <source>Active Chlorine</source>
        <translation>کلر فعال</translation>
    </message>
    <message id="brivapp_calc_acl_fcl_value">
        <source>Free Chlorine</source>
        <translation>کلر آزاد</translation>
    </message>
    <message id="brivapp_calc_acl_ph_value">
        <source>pH Value</source>
        <translation>مقدار pH</translation>
    </message>
    <message id="brivapp_calc_acl_cya_value">
        <source>Cyanuric Acid</source>
        <translation>اسید سیانوریک</translation>
    </message>
    <message id="brivapp_calc_acl_acl_value_result">
        <source>Active Chlorine</source>
        <translation>کلر فعال</translation>
    </message>
    <message id="brivapp_calc_acl_footnote">
        <source>Calculations are done for samples at 25°C / 77°F. Accuracy is +- 10%.</source>
        <translation>محاسبات برای نمونه‌ها در دمای 25°C / 77°F انجام می‌شود. دقت +- 10% است.</translation>
    </message>
    <message id="brivapp_calc_acl_descriptor">
        <source>Active chlorine is the part of the free chlorine that is present as hypochlorous acid (HOCl) and is not bound to cyanuric acid. It is what actually disinfects the water: a higher pH and more cyanuric acid leave less of the free chlorine active. Values from 0.05 to 3.0 ppm are the usual range for pool water.</source>
        <translation>کلر فعال بخشی از کلر آزاد است که به شکل اسید هیپوکلرو (HOCl) وجود دارد و به اسید سیانوریک متصل نیست. همین بخش است که واقعاً آب را ضدعفونی می‌کند: pH بالاتر و اسید سیانوریک بیشتر باعث می‌شود بخش کمتری از کلر آزاد فعال بماند. مقادیر 0.05 تا 3.0 ppm محدوده معمول برای آب استخر است.</translation>
    </message>
    <message id="desktop_sw_ble_connect_title">
        <source>Connect Photometer</source>
        <translation>اتصال فتومتر</translation>
    </message>
    <message id="brivapp_text_adapt_offl">
        <source>Adapter offline</source>
        <translation>آداپتور آفلاین است</translation>
    </message>
    <message id="brivapp_text_switch_on_bt">
        <source>Please switch on your Bluetooth adapter and push the scan button</source>
        <translation>لطفاً آداپتور Bluetooth خود را روشن کنید و دکمه جست‌وجو را بزنید</translation>
    </message>
    <message id="desktop_ui_fragscan_scanning_dotdotdot">
        <source>Scanning...</source>
        <translation>در حال جست‌وجو...</translation>
    </message>
    <message id="brivapp_err_ble">
        <source>BLE Error</source>
        <translation>خطای BLE</translation>
    </message>
    <message id="desktop_vexamet_update_required_title">
        <source>Update required</source>
        <translation>به‌روزرسانی لازم است</translation>
    </message>
    <message id="desktop_vexamet_update_required_text">
        <source>Your Vexamet device is in bootloader mode and requires an update. Update now?</source>
        <translation>دستگاه Vexamet شما در حالت بوت‌لودر است و نیاز به به‌روزرسانی دارد. اکنون به‌روزرسانی شود؟</translation>
    </message>
    <message id="brivapp_fragment_chemistry_title">
        <source>Chemistry</source>
        <translation>شیمی آب</translation>
    </message>
    <message id="brivapp_chemistry_parameter_calculators">
        <source>Calculators</source>
        <translation>محاسبه‌گرها</translation>
    </message>
    <message id="brivapp_chemistry_rsilsi_button">
        <source>RSI/LSI Index</source>
        <translation>شاخص RSI/LSI</translation>
    </message>
    <message id="brivapp_chemistry_active_chlorine_button">
        <source>Active Chlorine</source>
        <translation>کلر فعال</translation>
    </message>
    <message id="brivapp_wtp_list_title">
        <source>Water Treatment Products</source>
        <translation>محصولات تصفیه آب</translation>
    </message>
    <message id="brivapp_chemistry_ideal_ranges_button">
        <source>Ideal Ranges</source>
        <translation>محدوده‌های ایده‌آل</translation>
    </message>
    <message id="brivapp_frag_idealranges_title">
        <source>Ideal Ranges</source>
        <translation>محدوده‌های ایده‌آل</translation>
    </message>
    <message id="desktop_ui_fragment_welcome_software_version">
        <source>Software version: </source>
        <translation>نسخه نرم‌افزار: </translation>
    </message>
    <message id="desktop_ui_fragment_welcome_database_version">
        <source>Database version:</source>
        <translation>نسخه پایگاه داده:</translation>
    </message>
    <message id="desktop_sw_fraginit_starting_dotdotdot">
        <source>Starting Application...</source>
        <translation>در حال شروع برنامه...</translation>
    </message>
    <message id="desktop_sw_fraginit_import_failed">
        <source>The older database could not be imported.</source>
        <translation>پایگاه داده قدیمی وارد نشد.</translation>
    </message>
    <message id="desktop_sw_fraginit_skipped_time_missing">
        <source>without a time: %1</source>
        <translation>بدون زمان: %1</translation>
    </message>
    <message id="desktop_sw_fraginit_skipped_time_integer">
        <source>with a number where the time belongs: %1</source>
        <translation>با عدد به‌جای زمان: %1</translation>
    </message>
    <message id="desktop_sw_fraginit_skipped_time_unreadable">
        <source>with a time that cannot be read: %1</source>
        <translation>با زمانی که خوانده نمی‌شود: %1</translation>
    </message>
    <message id="desktop_sw_fraginit_skipped_time_impossible">
        <source>with a date or time that does not exist: %1</source>
        <translation>با تاریخ یا زمانی که وجود ندارد: %1</translation>
    </message>
    <message id="desktop_sw_fraginit_skipped_reference_missing">
        <source>whose account, parameter or method is missing: %1</source>
        <translation>که حساب، پارامتر یا روش آن‌ها وجود ندارد: %1</translation>
    </message>
    <message id="desktop_sw_fraginit_skipped" numerus="yes">
        <source>%n measurements of the older database were not imported:</source>
        <translation>
            <numerusform>%n اندازه‌گیری از پایگاه داده قدیمی وارد نشد:</numerusform>
        </translation>
    </message>
    <message id="brivapp_mainmenu_accounts">
        <source>Accounts</source>
        <translation>حساب‌ها</translation>
    </message>
    <message id="corbinel_mainmenu_newmeasurement">
        <source>New Measurement</source>
        <translation>اندازه‌گیری جدید</translation>
    </message>
    <message id="corbinel_mainmenu_cloud">
        <source>Cloud Service</source>
        <translation>سرویس ابری</translation>
    </message>
    <message id="corbinel_mainmenu_connect_device">
        <source>Connect Photometer</source>
        <translation>اتصال فتومتر</translation>
    </message>
    <message id="brivapp_mainmenu_your_device">
        <source>Your Device</source>
        <translation>دستگاه شما</translation>
    </message>
    <message id="brivapp_mainmenu_chemistry">
        <source>Chemistry</source>
        <translation>شیمی آب</translation>
    </message>
    <message id="brivapp_mainmenu_settings">
        <source>Settings</source>
        <translation>تنظیمات</translation>
    </message>
    <message id="brivapp_mainmenu_support">
        <source>Support</source>
        <translation>پشتیبانی</translation>
    </message>
    <message id="desktop_ui_revisions_title">
        <source>Edit History</source>
        <translation>تاریخچه ویرایش</translation>
    </message>
    <message id="brivapp_fragment_measfilter_title">
        <source>Set Filter</source>
        <translation>تنظیم فیلتر</translation>
    </message>
    <message id="brivapp_measfilter_is_active">
        <source>Filter Active</source>
        <translation>فیلتر فعال</translation>
    </message>
    <message id="brivapp_measfilter_by_range">
        <source>Filter Under/Overrange</source>
        <translation>فیلتر خارج از محدوده</translation>
    </message>
    <message id="brivapp_measfilter_by_time_recent">
        <source>Filter by time</source>
        <translation>فیلتر بر اساس زمان</translation>
    </message>
    <message id="brivapp_measfilter_by_time_span">
        <source>Filter by timespan</source>
        <translation>فیلتر بر اساس بازه زمانی</translation>
    </message>
    <message id="brivapp_measfilter_by_parameter">
        <source>Filter by parameter</source>
        <translation>فیلتر بر اساس پارامتر</translation>
    </message>
    <message id="brivapp_measfilter_recent_last_week">
        <source>Last Week</source>
        <translation>هفته گذشته</translation>
    </message>
    <message id="brivapp_measfilter_recent_last_month">
        <source>Last Month</source>
        <translation>ماه گذشته</translation>
    </message>
    <message id="brivapp_measfilter_recent_last_year">
        <source>Last Year</source>
        <translation>سال گذشته</translation>
    </message>
    <message id="brivapp_measfilter_date_select_begin">
        <source>Start Date:</source>
        <translation>تاریخ شروع:</translation>
    </message>
    <message id="brivapp_measfilter_date_select_end">
        <source>End Date:</source>
        <translation>تاریخ پایان:</translation>
    </message>
    <message id="brivapp_measfilter_date_error_range_title">
        <source>Invalid Timeframe!</source>
        <translation>بازه زمانی نامعتبر!</translation>
    </message>
    <message id="brivapp_measfilter_date_error_range_body">
        <source>The start date must be earlier than the end date.</source>
        <translation>تاریخ شروع باید پیش از تاریخ پایان باشد.</translation>
    </message>
    <message id="brivapp_fragment_account_details_title">
        <source>Details</source>
        <translation>جزئیات</translation>
    </message>
    <message id="desktop_ui_measurement_scenario">
        <source>Method</source>
        <translation>روش</translation>
    </message>
    <message id="desktop_ui_measurement_parameter">
        <source>Parameter</source>
        <translation>پارامتر</translation>
    </message>
    <message id="desktop_ui_measurement_valid_range">
        <source>Test Range</source>
        <translation>محدوده اندازه‌گیری</translation>
    </message>
    <message id="desktop_ui_measurement_user_range">
        <source>Ideal Range</source>
        <translation>محدوده ایده‌آل</translation>
    </message>
    <message id="desktop_ui_measurement_result_value">
        <source>Result Value</source>
        <translation>مقدار نتیجه</translation>
    </message>
    <message id="desktop_ui_measurement_result_status">
        <source>Result Status</source>
        <translation>وضعیت نتیجه</translation>
    </message>
    <message id="desktop_ui_measurement_time_taken">
        <source>Time Taken</source>
        <translation>زمان اندازه‌گیری</translation>
    </message>
    <message id="desktop_ui_measurement_device_serial">
        <source>Device S/N</source>
        <translation>S/N دستگاه</translation>
    </message>
    <message id="desktop_ui_measurement_time_changed">
        <source>Last changed</source>
        <translation>آخرین تغییر</translation>
    </message>
    <message id="desktop_ui_measurement_comment">
        <source>Comment</source>
        <translation>توضیح</translation>
    </message>
    <message id="desktop_ui_result_edit_result">
        <source>Edit result</source>
        <translation>ویرایش نتیجه</translation>
    </message>
    <message id="brivapp_measure_comment_title">
        <source>Comment</source>
        <translation>توضیح</translation>
    </message>
    <message id="desktop_ui_result_dosage_recommendation">
        <source>Dosage recommendation</source>
        <translation>توصیه دوز</translation>
    </message>
    <message id="brivapp_idealranges_activeset">
        <source>Set Ideal Ranges</source>
        <translation>تنظیم محدوده‌های ایده‌آل</translation>
    </message>
    <message id="desktop_ui_result_idealrange_not_set">
        <source>not set</source>
        <translation>تنظیم نشده</translation>
    </message>
    <message id="brivapp_dialog_enter_new_value">
        <source>Enter new Value</source>
        <translation>وارد کردن مقدار جدید</translation>
    </message>
    <message id="brivapp_enter_ideal_min_title">
        <source>Ideal Range MIN</source>
        <translation>حداقل محدوده ایده‌آل</translation>
    </message>
    <message id="brivapp_enter_ideal_min_body">
        <source>Enter new ideal minimum Value</source>
        <translation>حداقل ایده‌آل جدید را وارد کنید</translation>
    </message>
    <message id="brivapp_enter_ideal_max_title">
        <source>Ideal Range MAX</source>
        <translation>حداکثر محدوده ایده‌آل</translation>
    </message>
    <message id="brivapp_enter_ideal_max_body">
        <source>Enter new ideal maximum Value</source>
        <translation>حداکثر ایده‌آل جدید را وارد کنید</translation>
    </message>
    <message id="brivapp_editvalue_title">
        <source>Edit value</source>
        <translation>ویرایش مقدار</translation>
    </message>
    <message id="brivapp_edotvalue_body">
        <source>Enter new value</source>
        <translation>مقدار جدید را وارد کنید</translation>
    </message>
    <message id="brivapp_measure_comment_body">
        <source>Enter new comment text</source>
        <translation>متن توضیح جدید را وارد کنید</translation>
    </message>
    <message id="desktop_ui_dsr_error_range_title">
        <source>Value out of range</source>
        <translation>مقدار خارج از محدوده</translation>
    </message>
    <message id="desktop_ui_dsr_error_range_body">
        <source>Cannot give a dosage recommendation for result values out of range.</source>
        <translation>برای مقادیر نتیجه خارج از محدوده نمی‌توان توصیه دوز ارائه داد.</translation>
    </message>
    <message id="desktop_ui_dsr_error_nopool_title">
        <source>No water-source</source>
        <translation>منبع آب تعریف نشده</translation>
    </message>
    <message id="desktop_ui_dsr_error_nopool_body">
        <source>No water-source set up for this account.</source>
        <translation>برای این حساب منبع آبی تعریف نشده است.</translation>
    </message>
    <message id="brivapp_measurement_dsr_target_value_title">
        <source>Dosage Recommandation</source>
        <translation>توصیه دوز</translation>
    </message>
    <message id="brivapp_measurement_dsr_target_value_text">
        <source>Enter desired value:</source>
        <translation>مقدار دلخواه را وارد کنید:</translation>
    </message>
    <message id="desktop_ui_dsr_none_found_body">
        <source>No chemicals found to %a this parameter. Navigate to Chemicals to create one.</source>
        <translation>هیچ محصولی برای %a این پارامتر پیدا نشد. برای ایجاد محصول به محصولات تصفیه آب بروید.</translation>
    </message>
    <message id="desktop_ui_dsr_none_found_title">
        <source>No chemicals found</source>
        <translation>محصولی پیدا نشد</translation>
    </message>
    <message id="desktop_sw_fragmeasurements_details">
        <source>Details</source>
        <translation>جزئیات</translation>
    </message>
    <message id="corbinel_measures_tab_title_measurements">
        <source>Measurements</source>
        <translation>اندازه‌گیری‌ها</translation>
    </message>
    <message id="corbinel_measures_tab_title_details">
        <source>Details</source>
        <translation>جزئیات</translation>
    </message>
    <message id="desktop_ui_measurements_saved">
        <source>Measurements saved:</source>
        <translation>اندازه‌گیری‌های ذخیره‌شده:</translation>
    </message>
    <message id="desktop_ui_measurements_activity">
        <source>Activity:</source>
        <translation>آخرین فعالیت:</translation>
    </message>
    <message id="brivapp_measures_filter_active_notice">
        <source>Filter is active!</source>
        <translation>فیلتر فعال است!</translation>
    </message>
    <message id="brivapp_measures_delete_all_body" numerus="yes">
        <source>Are you sure you want to delete %n measurement(s)?</source>
        <translation>
            <numerusform>آیا مطمئن هستید که می‌خواهید %n اندازه‌گیری را حذف کنید؟</numerusform>
        </translation>
    </message>
    <message id="brivapp_measures_delete_question_title">
        <source>Delete Measurements</source>
        <translation>حذف اندازه‌گیری‌ها</translation>
    </message>
    <message id="brivapp_measures_delete_all_question_body">
        <source>Are you sure you want to delete all measurements of this account?</source>
        <translation>آیا مطمئن هستید که می‌خواهید همه اندازه‌گیری‌های این حساب را حذف کنید؟</translation>
    </message>
    <message id="brivapp_measures_delete_account_title">
        <source>Delete Account</source>
        <translation>حذف حساب</translation>
    </message>
    <message id="brivapp_measures_delete_account_body">
        <source>Are you sure you want to delete this account?</source>
        <translation>آیا مطمئن هستید که می‌خواهید این حساب را حذف کنید؟</translation>
    </message>
    <message id="brivapp_manual_select_parameter_title">
        <source>Select Parameter</source>
        <translation>انتخاب پارامتر</translation>
    </message>
    <message id="brivapp_newresult_setvalue_title">
        <source>Select Value</source>
        <translation>انتخاب مقدار</translation>
    </message>
    <message id="brivapp_newresult_setvalue_body">
        <source>Set Value</source>
        <translation>تنظیم مقدار</translation>
    </message>
    <message id="corbinel_fragment_newmeasurement_ribbon">
        <source>New Measurement</source>
        <translation>اندازه‌گیری جدید</translation>
    </message>
    <message id="corbinel_account_measures_move">
        <source>Move Measurements</source>
        <translation>انتقال اندازه‌گیری‌ها</translation>
    </message>
    <message id="corbinel_account_measures_delete">
        <source>Delete Measurements</source>
        <translation>حذف اندازه‌گیری‌ها</translation>
    </message>
    <message id="corbinel_account_detail_delete">
        <source>Delete Account</source>
        <translation>حذف حساب</translation>
    </message>
    <message id="desktop_sw_manual_result_title">
        <source>Manual Result</source>
        <translation>نتیجه دستی</translation>
    </message>
    <message id="corbinel_fragment_newmeasurement_title">
        <source>New Measurement</source>
        <translation>اندازه‌گیری جدید</translation>
    </message>
    <message id="desktop_sw_newmeasure_remotecontrol">
        <source>Remote Control</source>
        <translation>کنترل از راه دور</translation>
    </message>
    <message id="desktop_sw_newmeasure_manualresult">
        <source>Add Result</source>
        <translation>افزودن نتیجه</translation>
    </message>
    <message id="desktop_sw_newmeasure_sel_account">
        <source>Selected Account:</source>
        <translation>حساب انتخاب‌شده:</translation>
    </message>
    <message id="desktop_sw_newmeasure_sel_method">
        <source>Selected Method:</source>
        <translation>روش انتخاب‌شده:</translation>
    </message>
    <message id="desktop_sw_newmeasure_req_reagents">
        <source>Required Reagents:</source>
        <translation>معرف‌های لازم:</translation>
    </message>
    <message id="desktop_sw_newmeasure_sel_parameter">
        <source>Selected Parameter:</source>
        <translation>پارامتر انتخاب‌شده:</translation>
    </message>
    <message id="desktop_sw_newmeasure_sel_testrange">
        <source>Test Range:</source>
        <translation>محدوده اندازه‌گیری:</translation>
    </message>
    <message id="desktop_ui_idealrange_setmin">
        <source>Set Ideal Minimum</source>
        <translation>تنظیم حداقل ایده‌آل</translation>
    </message>
    <message id="desktop_ui_idealrange_setmax">
        <source>Set Ideal Maximum</source>
        <translation>تنظیم حداکثر ایده‌آل</translation>
    </message>
    <message id="desktop_sw_vexamet_remote_notconnected_title">
        <source>Not Connected</source>
        <translation>متصل نیست</translation>
    </message>
    <message id="desktop_sw_vexamet_remote_notconnected_text">
        <source>Not connected to a Vexamet device or Vexamet not ready.</source>
        <translation>به دستگاه Vexamet متصل نیست یا Vexamet آماده نیست.</translation>
    </message>
    <message id="desktop_sw_manual_new_result_text">
        <source>Insert a new result with the chosen value</source>
        <translation>ثبت نتیجه جدید با مقدار انتخاب‌شده</translation>
    </message>
    <message id="desktop_sw_manual_result_text">
        <source>New result added.</source>
        <translation>نتیجه جدید افزوده شد.</translation>
    </message>
    <message id="desktop_ui_fragment_parameters">
        <source>Parameters</source>
        <translation>پارامترها</translation>
    </message>
    <message id="brivapp_calc_rsi_descriptor_new">
        <source>Langelier Saturation Index (LSI)
More information on these values are available on our website at %a</source>
        <translation>شاخص اشباع لانژلیه (LSI)
اطلاعات بیشتر درباره این مقادیر در وب‌سایت ما در نشانی %a در دسترس است</translation>
    </message>
    <message id="brivapp_fragment_rsilsi_title">
        <source>Index Calculation</source>
        <translation>محاسبه شاخص</translation>
    </message>
    <message id="desktop_ui_toolbox_rsipsi_temperature_C">
        <source>Temperature (°C)</source>
        <translation>دما (°C)</translation>
    </message>
    <message id="desktop_ui_toolbox_rsipsi_phvalue">
        <source>pH Value</source>
        <translation>مقدار pH</translation>
    </message>
    <message id="desktop_ui_toolbox_rsipsi_alkalinity">
        <source>Alkalinity (CaCO3 ppm)</source>
        <translation>قلیائیت (CaCO3 ppm)</translation>
    </message>
    <message id="desktop_ui_toolbox_rsipsi_hardness">
        <source>Hardness (Ca2+ ppm)</source>
        <translation>سختی (Ca2+ ppm)</translation>
    </message>
    <message id="desktop_ui_toolbox_rsipsi_tdsolids">
        <source>Total dissolved solids</source>
        <translation>کل جامدات محلول</translation>
    </message>
    <message id="brivapp_calc_rsi_phs_result_label">
        <source>pHs Value</source>
        <translation>مقدار pHs</translation>
    </message>
    <message id="brivapp_calc_rsi_lsi_result_label">
        <source>Langelier Saturation Index</source>
        <translation>شاخص اشباع لانژلیه</translation>
    </message>
    <message id="brivapp_calc_rsi_rsi_result_label">
        <source>Ryznar Stability Index</source>
        <translation>شاخص پایداری رایزنار</translation>
    </message>
    <message id="desktop_sw_fragment_accountselect_title">
        <source>Select Account</source>
        <translation>انتخاب حساب</translation>
    </message>
    <message id="corbinel_fragment_datetime_title">
        <source>Date and Time</source>
        <translation>تاریخ و زمان</translation>
    </message>
    <message id="desktop_sw_select_method_title">
        <source>Select Method</source>
        <translation>انتخاب روش</translation>
    </message>
    <message id="desktop_ui_mainmenu_setup">
        <source>Settings</source>
        <translation>تنظیمات</translation>
    </message>
    <message id="shell_screen_not_available">
        <source>This screen is not available in this version.</source>
        <translation>این صفحه در این نسخه در دسترس نیست.</translation>
    </message>
    <message id="brivapp_frag_support_title">
        <source>Support</source>
        <translation>پشتیبانی</translation>
    </message>
    <message id="desktop_ui_support_manuals_vx">
        <source>Vexamet User Manuals</source>
        <translation>راهنماهای کاربری Vexamet</translation>
    </message>
    <message id="desktop_ui_support_manuals_brivola">
        <source>Brivola User Manuals</source>
        <translation>راهنماهای کاربری Brivola</translation>
    </message>
    <message id="desktop_ui_support_manuals_morlent">
        <source>Morlent Pro User Manual</source>
        <translation>راهنمای کاربری Morlent Pro</translation>
    </message>
    <message id="desktop_ui_support_manuals_vx_head">
        <source>Vexamet Web</source>
        <translation>Vexamet در وب</translation>
    </message>
    <message id="desktop_ui_support_manuals_vx_btn">
        <source>Vexamet Website</source>
        <translation>وب‌سایت Vexamet</translation>
    </message>
    <message id="desktop_ui_support_manuals_pool_head">
        <source>Brivola Web</source>
        <translation>Brivola در وب</translation>
    </message>
    <message id="desktop_ui_support_manuals_brivola_btn">
        <source>Brivola Website</source>
        <translation>وب‌سایت Brivola</translation>
    </message>
    <message id="desktop_ui_support_manual_brivola_faqbtn">
        <source>Brivola FAQ</source>
        <translation>پرسش‌های متداول Brivola</translation>
    </message>
    <message id="desktop_ui_support_manuals_morlent_head">
        <source>Morlent Pro Web</source>
        <translation>Morlent Pro در وب</translation>
    </message>
    <message id="desktop_ui_support_manuals_morlent_btn">
        <source>Morlent Pro Website</source>
        <translation>وب‌سایت Morlent Pro</translation>
    </message>
    <message id="desktop_ui_support_manuals_yt_head">
        <source>Youtube Channels</source>
        <translation>کانال‌های YouTube</translation>
    </message>
    <message id="desktop_ui_support_manuals_yt_vexamet">
        <source>Vexamet Channel</source>
        <translation>کانال Vexamet</translation>
    </message>
    <message id="desktop_ui_support_manuals_yt_brivola">
        <source>Brivola Channel</source>
        <translation>کانال Brivola</translation>
    </message>
    <message id="desktop_ui_support_manuals_yt_morlent">
        <source>Morlent Channel</source>
        <translation>کانال Morlent</translation>
    </message>
    <message id="desktop_ui_swupdate_downloading">
        <source>Downloading Update...</source>
        <translation>در حال دانلود به‌روزرسانی...</translation>
    </message>
    <message id="vexamet_info_fragmenttitle">
        <source>Your Vexamet</source>
        <translation>Vexamet شما</translation>
    </message>
    <message id="desktop_sw_vxinfo_dotmenu_syncdata">
        <source>Synchronize Data</source>
        <translation>همگام‌سازی داده‌ها</translation>
    </message>
    <message id="desktop_sw_vxinfo_dotmenu_setdevname">
        <source> Set device name</source>
        <translation> تنظیم نام دستگاه</translation>
    </message>
    <message id="desktop_sw_vxinfo_dotmenu_calibrate">
        <source>Calibration</source>
        <translation>کالیبراسیون</translation>
    </message>
    <message id="desktop_sw_vxinfo_dotmenu_devupdate">
        <source>Device Update</source>
        <translation>به‌روزرسانی دستگاه</translation>
    </message>
    <message id="desktop_sw_vxinfo_dotmenu_clearmeasures">
        <source>Clear Measurements</source>
        <translation>پاک کردن اندازه‌گیری‌ها</translation>
    </message>
    <message id="desktop_sw_vxinfo_dotmenu_disconnectdev">
        <source>Disconnect</source>
        <translation>قطع اتصال</translation>
    </message>
    <message id="desktop_sw_vxinfo_form_overview_title">
        <source>Overview</source>
        <translation>نمای کلی</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_devname">
        <source>Device Name</source>
        <translation>نام دستگاه</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_devmac">
        <source>MAC Address</source>
        <translation>نشانی MAC</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_devbattery">
        <source>Battery Status</source>
        <translation>وضعیت باتری</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_dev_accounts">
        <source>Accounts</source>
        <translation>حساب‌ها</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_dev_measures">
        <source>Measurements</source>
        <translation>اندازه‌گیری‌ها</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_dev_serial_number">
        <source>Serial Number</source>
        <translation>شماره سریال</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_dev_fw_version">
        <source>Firmware Version</source>
        <translation>نسخه میان‌افزار</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_dev_fw_version_available">
        <source>Available Update</source>
        <translation>به‌روزرسانی موجود</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_dev_db_version">
        <source>Database Version</source>
        <translation>نسخه پایگاه داده</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_dev_db_version_available">
        <source>Available Update</source>
        <translation>به‌روزرسانی موجود</translation>
    </message>
    <message id="desktop_sw_vxinfo_tab_overview_title">
        <source>Overview</source>
        <translation>نمای کلی</translation>
    </message>
    <message id="desktop_ui_vexamet_name_changed_title">
        <source>Name changed</source>
        <translation>نام تغییر کرد</translation>
    </message>
    <message id="desktop_ui_vexamet_name_changed_body">
        <source>The Vexamet was renamed to: %a</source>
        <translation>نام Vexamet تغییر کرد به: %a</translation>
    </message>
    <message id="corbinel_import_data_vexamet_title">
        <source>Import Measurement Data</source>
        <translation>وارد کردن داده‌های اندازه‌گیری</translation>
    </message>
    <message id="corbinel_import_data_vexamet_body_1" numerus="yes">
        <source>Import %n new accounts and %b new measurements?</source>
        <translation>
            <numerusform>%n حساب جدید و %b اندازه‌گیری جدید وارد شود؟</numerusform>
        </translation>
    </message>
    <message id="corbinel_import_data_vexamet_body_2" numerus="yes">
        <source>Import %n new measurements?</source>
        <translation>
            <numerusform>%n اندازه‌گیری جدید وارد شود؟</numerusform>
        </translation>
    </message>
    <message id="corbinel_import_data_vexamet_body_3">
        <source>Delete imported data from the Vexamet?</source>
        <translation>داده‌های واردشده از Vexamet حذف شوند؟</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_import_cleardata_title">
        <source>Import data</source>
        <translation>وارد کردن داده‌ها</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_import_cleardata_text">
        <source>Clear data from the Vexamet after importing?</source>
        <translation>پس از وارد کردن، داده‌ها از Vexamet پاک شوند؟</translation>
    </message>
    <message id="desktop_sw_vxinfo_rename_title">
        <source>Enter a new Name</source>
        <translation>نام جدید را وارد کنید</translation>
    </message>
    <message id="desktop_sw_vxinfo_rename_text">
        <source>Enter a new name for your Vexamet.</source>
        <translation>یک نام جدید برای Vexamet خود وارد کنید.</translation>
    </message>
    <message id="desktop_sw_vxinfo_rename_error_title">
        <source>Device Rename Error</source>
        <translation>خطا در تغییر نام دستگاه</translation>
    </message>
    <message id="desktop_sw_vxinfo_rename_error_text">
        <source>Given name too long! Enter 24 characters or less.

</source>
        <translation>نام واردشده خیلی طولانی است! حداکثر ۲۴ نویسه وارد کنید.

</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_update_already_done_dlg_title">
        <source>Already up to date</source>
        <translation>به‌روز است</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_update_already_done_dlg_text">
        <source>Your Vexamet device already has the latest updates installed!</source>
        <translation>آخرین به‌روزرسانی‌ها از قبل روی دستگاه Vexamet شما نصب شده‌اند!</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_update_dlg_title">
        <source>Update Vexamet</source>
        <translation>به‌روزرسانی Vexamet</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_update_dlg_text">
        <source>Make sure the Vexamets batteries are charged or the A/C connector is plugged in. Update now?</source>
        <translation>مطمئن شوید که باتری‌های Vexamet شارژ هستند یا آداپتور برق وصل است. اکنون به‌روزرسانی شود؟</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_clear_meas_dlg_title">
        <source>Clear all measurements</source>
        <translation>پاک کردن همه اندازه‌گیری‌ها</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_clear_meas_dlg_text">
        <source>Delete all saved measurements from the Vexamet?</source>
        <translation>همه اندازه‌گیری‌های ذخیره‌شده از Vexamet حذف شوند؟</translation>
    </message>
    <message id="brivapp_fragment_wtp_detail_title">
        <source>Details</source>
        <translation>جزئیات</translation>
    </message>
    <message id="desktop_ui_wtpdialog_name_placeholder">
        <source>my chemical</source>
        <translation>ماده شیمیایی من</translation>
    </message>
    <message id="desktop_ui_wtpdialog_group">
        <source>Group</source>
        <translation>گروه</translation>
    </message>
    <message id="desktop_ui_wtpdialog_name">
        <source>Chemical Name</source>
        <translation>نام ماده شیمیایی</translation>
    </message>
    <message id="desktop_ui_wtpdialog_effect">
        <source>Effect</source>
        <translation>اثر</translation>
    </message>
    <message id="desktop_ui_wtpdialog_type">
        <source>Type</source>
        <translation>نوع</translation>
    </message>
    <message id="desktop_ui_wtpdialog_amount">
        <source>Amount</source>
        <translation>مقدار</translation>
    </message>
    <message id="desktop_ui_wtpdialog_unit">
        <source>Unit</source>
        <translation>واحد</translation>
    </message>
    <message id="desktop_ui_wtpdialog_eff_volume">
        <source>Effected water volume</source>
        <translation>حجم آب تحت تأثیر</translation>
    </message>
    <message id="desktop_ui_wtpdialog_eff_volume_unit">
        <source>Water volume unit</source>
        <translation>واحد حجم آب</translation>
    </message>
    <message id="desktop_ui_wtpdialog_btn_save">
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message id="desktop_ui_wtpdialog_result_text">
        <source>%amount %userunit change the parameter by:</source>
        <translation>%amount %userunit پارامتر را به این اندازه تغییر می‌دهد:</translation>
    </message>
    <message id="desktop_ui_wtpdialog_btn_cancel">
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message id="desktop_ui_wtpdialog_title_edit">
        <source>Edit water treatment chemicals</source>
        <translation>ویرایش محصول تصفیه آب</translation>
    </message>
    <message id="desktop_ui_wtpdialog_btn_close">
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message id="desktop_ui_wtpdialog_title_new">
        <source>Add water treatment chemicals</source>
        <translation>افزودن محصول تصفیه آب</translation>
    </message>
    <message id="desktop_ui_wtpdialog_field_invalid_title">
        <source>Field invalid</source>
        <translation>فیلد نامعتبر</translation>
    </message>
    <message id="desktop_ui_wtpdialog_field_invalid_body">
        <source>The chemical name must not be empty.</source>
        <translation>نام ماده شیمیایی نباید خالی باشد.</translation>
    </message>
    <message id="desktop_ui_wtpdialog_close_changed_title">
        <source>Unsaved changes</source>
        <translation>تغییرات ذخیره‌نشده</translation>
    </message>
    <message id="desktop_ui_wtpdialog_close_changed_body">
        <source>You have unsaved changes, are you sure you want to close without saving?</source>
        <translation>تغییرات ذخیره‌نشده دارید. آیا مطمئن هستید که می‌خواهید بدون ذخیره ببندید؟</translation>
    </message>
    <message id="desktop_ui_wtp_delete_title">
        <source>Delete product</source>
        <translation>حذف محصول</translation>
    </message>
    <message id="desktop_ui_wtp_delete_text">
        <source>Delete this item?</source>
        <translation>این مورد حذف شود؟</translation>
    </message>
    <message id="brivapp_chemistry_wtp_header">
        <source>Custom Products</source>
        <translation>محصولات سفارشی</translation>
    </message>
    <message id="screen_name_init">
        <source>Start</source>
        <translation>شروع</translation>
    </message>
    <message id="screen_name_mainmenu">
        <source>Main menu</source>
        <translation>منوی اصلی</translation>
    </message>
    <message id="screen_name_newmeasurement">
        <source>New measurement</source>
        <translation>اندازه‌گیری جدید</translation>
    </message>
    <message id="screen_name_setup">
        <source>Settings</source>
        <translation>تنظیمات</translation>
    </message>
    <message id="screen_name_support">
        <source>Support</source>
        <translation>پشتیبانی</translation>
    </message>
    <message id="screen_name_parameters">
        <source>Parameters and methods</source>
        <translation>پارامترها و روش‌ها</translation>
    </message>
    <message id="screen_name_cloud">
        <source>Cloud login</source>
        <translation>ورود به فضای ابری</translation>
    </message>
    <message id="screen_name_cloudworking">
        <source>Cloud operation</source>
        <translation>عملیات ابری</translation>
    </message>
    <message id="screen_name_cloudaccount">
        <source>Cloud account</source>
        <translation>حساب ابری</translation>
    </message>
    <message id="screen_name_cloudsharing">
        <source>Data sharing</source>
        <translation>اشتراک‌گذاری داده‌ها</translation>
    </message>
    <message id="screen_name_chemistry">
        <source>Chemistry</source>
        <translation>شیمی آب</translation>
    </message>
    <message id="screen_name_rsilsi">
        <source>Saturation index</source>
        <translation>شاخص اشباع</translation>
    </message>
    <message id="screen_name_idealranges">
        <source>Ideal ranges</source>
        <translation>محدوده‌های ایده‌آل</translation>
    </message>
    <message id="screen_name_activechlorine">
        <source>Active chlorine</source>
        <translation>کلر فعال</translation>
    </message>
    <message id="screen_name_wtplist">
        <source>Water-treatment products</source>
        <translation>محصولات تصفیه آب</translation>
    </message>
    <message id="screen_name_wtpdetail">
        <source>Water-treatment product</source>
        <translation>محصول تصفیه آب</translation>
    </message>
    <message id="screen_name_accounts">
        <source>Accounts</source>
        <translation>حساب‌ها</translation>
    </message>
    <message id="screen_name_account">
        <source>Account</source>
        <translation>حساب</translation>
    </message>
    <message id="screen_name_measurements">
        <source>Measurements</source>
        <translation>اندازه‌گیری‌ها</translation>
    </message>
    <message id="screen_name_measfilter">
        <source>Measurement filter</source>
        <translation>فیلتر اندازه‌گیری</translation>
    </message>
    <message id="screen_name_measurement">
        <source>Measurement</source>
        <translation>اندازه‌گیری</translation>
    </message>
    <message id="screen_name_blescan">
        <source>Scan and connect</source>
        <translation>جست‌وجو و اتصال</translation>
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
        <translation>اندازه‌گیری از راه دور</translation>
    </message>
    <message id="screen_name_vexametbootldr">
        <source>Vexamet update</source>
        <translation>به‌روزرسانی Vexamet</translation>
    </message>
    <message id="screen_name_vexametcalibrate">
        <source>Vexamet calibration</source>
        <translation>کالیبراسیون Vexamet</translation>
    </message>
    <message id="screen_name_selectmethod">
        <source>Select method</source>
        <translation>انتخاب روش</translation>
    </message>
    <message id="screen_name_selectdatetime">
        <source>Date and time</source>
        <translation>تاریخ و زمان</translation>
    </message>
    <message id="screen_name_selectaccount">
        <source>Select account</source>
        <translation>انتخاب حساب</translation>
    </message>
    <message id="corbinel_num_measurements_none">
        <source>none</source>
        <translation>هیچ</translation>
    </message>
    <message id="corbinel_last_measurement_never">
        <source>never</source>
        <translation>هرگز</translation>
    </message>
    <message id="corbinel_accountlistitem_measurements">
        <source>Measurements:</source>
        <translation>اندازه‌گیری‌ها:</translation>
    </message>
    <message id="brivapp_calc_status_enabled">
        <source>Enabled</source>
        <translation>فعال</translation>
    </message>
    <message id="brivapp_calc_status_disabled">
        <source>Disabled</source>
        <translation>غیرفعال</translation>
    </message>
    <message id="desktop_ui_paramsearchbox_search">
        <source>Search:</source>
        <translation>جست‌وجو:</translation>
    </message>
    <message id="desktop_ui_select">
        <source>Select</source>
        <translation>انتخاب</translation>
    </message>
    <message id="desktop_ui_paramsearchbox_unfoldall">
        <source>Unfold all</source>
        <translation>باز کردن همه</translation>
    </message>
    <message id="desktop_ui_paramsearchbox_foldall">
        <source>Fold all</source>
        <translation>بستن همه</translation>
    </message>
    <message id="brivapp_text_connectingp">
        <source>Connecting...</source>
        <translation>در حال اتصال...</translation>
    </message>
    <message id="desktop_ui_fragblescan_scan_vexamet">
        <source>Scan Vexamet</source>
        <translation>جست‌وجوی Vexamet</translation>
    </message>
    <message id="brivapp_btn_scan">
        <source>Scan</source>
        <translation>جست‌وجو</translation>
    </message>
    <message id="brivapp_idealranges_parameter">
        <source>Parameter:</source>
        <translation>پارامتر:</translation>
    </message>
    <message id="brivapp_idealranges_limitrange">
        <source>Limit Range:</source>
        <translation>محدوده مجاز:</translation>
    </message>
    <message id="brivapp_idealranges_checktext">
        <source>Set on import</source>
        <translation>تنظیم هنگام وارد کردن</translation>
    </message>
    <message id="desktop_ui_internetmp_update_server">
        <source>Update Server</source>
        <translation>سرور به‌روزرسانی</translation>
    </message>
    <message id="desktop_ui_update_working_dotdotdot">
        <source>Working...</source>
        <translation>در حال انجام...</translation>
    </message>
    <message id="desktop_ui_internetmp_update_status">
        <source>Update available</source>
        <translation>به‌روزرسانی موجود است</translation>
    </message>
    <message id="desktop_ui_internetmp_cloud_status">
        <source>Cloud Server</source>
        <translation>سرور ابری</translation>
    </message>
    <message id="desktop_ui_mainmenusub_cloud_unsychronized">
        <source>Unsynchronized...</source>
        <translation>همگام‌نشده...</translation>
    </message>
    <message id="desktop_ui_vmp_software">
        <source>Software version</source>
        <translation>نسخه نرم‌افزار</translation>
    </message>
    <message id="desktop_ui_vmp_database">
        <source>Database version</source>
        <translation>نسخه پایگاه داده</translation>
    </message>
    <message id="desktop_ui_internetmp_cloud_status_signed_in">
        <source>Signed in</source>
        <translation>وارد شده</translation>
    </message>
    <message id="desktop_ui_internetmp_cloud_status_disabled">
        <source>Disabled</source>
        <translation>غیرفعال</translation>
    </message>
    <message id="desktop_ui_updater_available_yes">
        <source>Yes</source>
        <translation>بله</translation>
    </message>
    <message id="desktop_ui_updater_available_server_online">
        <source>Online</source>
        <translation>آنلاین</translation>
    </message>
    <message id="desktop_ui_updater_available_no">
        <source>No</source>
        <translation>خیر</translation>
    </message>
    <message id="desktop_ui_updater_error">
        <source>Error</source>
        <translation>خطا</translation>
    </message>
    <message id="desktop_ui_settings_operator_name">
        <source>Operator Name</source>
        <translation>نام اپراتور</translation>
    </message>
    <message id="desktop_ui_revision_th_rvtime">
        <source>Edit Date: %a</source>
        <translation>تاریخ ویرایش: %a</translation>
    </message>
    <message id="desktop_ui_revision_tb_changed">
        <source>Changed %a</source>
        <translation>تغییر کرد: %a</translation>
    </message>
    <message id="desktop_ui_revision_tb_prevv">
        <source>Previous Value: %a</source>
        <translation>مقدار قبلی: %a</translation>
    </message>
    <message id="desktop_ui_revision_tb_newv">
        <source>New Value: %a</source>
        <translation>مقدار جدید: %a</translation>
    </message>
    <message id="desktop_ui_db_import_restore_title">
        <source>Restore Database Backup</source>
        <translation>بازیابی نسخه پشتیبان پایگاه داده</translation>
    </message>
    <message id="desktop_ui_settings_save_btn">
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message id="desktop_sw_settings_profile_title">
        <source>Profile Settings</source>
        <translation>تنظیمات نمایه</translation>
    </message>
    <message id="desktop_ui_settings_language_select">
        <source>Application Language</source>
        <translation>زبان برنامه</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_title">
        <source>Database Setup</source>
        <translation>تنظیم پایگاه داده</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbexport">
        <source>Database Export</source>
        <translation>صدور پایگاه داده</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbexport_text">
        <source>Saves a complete copy of the database (accounts, measurements, products and settings) to a file of your choice. Keep it somewhere safe to restore it later or on another computer.</source>
        <translation>یک نسخه کامل از پایگاه داده (حساب‌ها، اندازه‌گیری‌ها، محصولات و تنظیمات) را در فایلی به انتخاب شما ذخیره می‌کند. آن را در جای امنی نگه دارید تا بعداً یا روی رایانه دیگری بازیابی کنید.</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbexport_btn">
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbimport">
        <source>Database Import</source>
        <translation>وارد کردن پایگاه داده</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbimport_text">
        <source>Replaces the current database with a backup saved on this page. Everything stored since that backup is lost; the application restarts afterwards.</source>
        <translation>پایگاه داده فعلی را با نسخه پشتیبانی که در این صفحه ذخیره شده جایگزین می‌کند. همه آنچه پس از آن نسخه پشتیبان ذخیره شده از بین می‌رود؛ سپس برنامه دوباره راه‌اندازی می‌شود.</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbimport_btn">
        <source>Restore</source>
        <translation>بازیابی</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbreset">
        <source>Database Reset</source>
        <translation>بازنشانی پایگاه داده</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbreset_text">
        <source>Deletes all accounts, measurements, water-treatment products and data shares on this computer and logs out of the cloud. Your settings are kept.</source>
        <translation>همه حساب‌ها، اندازه‌گیری‌ها، محصولات تصفیه آب و اشتراک‌گذاری‌های داده در این رایانه را حذف می‌کند و از فضای ابری خارج می‌شود. تنظیمات شما حفظ می‌شود.</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbreset_btn">
        <source>Reset</source>
        <translation>بازنشانی</translation>
    </message>
    <message id="desktop_ui_settings_input_error_title">
        <source>Input error</source>
        <translation>خطای ورودی</translation>
    </message>
    <message id="desktop_ui_settings_input_error_opname_empty">
        <source>Operator Name must not be empty.</source>
        <translation>نام اپراتور نباید خالی باشد.</translation>
    </message>
    <message id="desktop_ui_config_application_restart_title">
        <source>Restart required</source>
        <translation>راه‌اندازی مجدد لازم است</translation>
    </message>
    <message id="desktop_ui_config_application_restart_body">
        <source>The application must be restarted for the changes to take effect. Restart now?</source>
        <translation>برای اعمال تغییرات، برنامه باید دوباره راه‌اندازی شود. اکنون راه‌اندازی مجدد شود؟</translation>
    </message>
    <message id="desktop_ui_db_export_backup_title">
        <source>Create Database Backup</source>
        <translation>ایجاد نسخه پشتیبان پایگاه داده</translation>
    </message>
    <message id="desktop_ui_db_export_error_copy_failed">
        <source>Database backup failed! Make sure you have enough disc space available and have the required permissions to write at the target location.</source>
        <translation>پشتیبان‌گیری از پایگاه داده ناموفق بود! مطمئن شوید که فضای کافی روی دیسک دارید و مجوزهای لازم برای نوشتن در محل مقصد را دارید.</translation>
    </message>
    <message id="desktop_ui_db_import_export_success">
        <source>Database backup saved to: %a</source>
        <translation>نسخه پشتیبان پایگاه داده ذخیره شد در: %a</translation>
    </message>
    <message id="desktop_ui_db_import_restore_warning">
        <source>This operation will overwrite your current database and replace it with your backup file!</source>
        <translation>این عملیات پایگاه داده فعلی شما را بازنویسی می‌کند و فایل پشتیبان را جایگزین آن می‌کند!</translation>
    </message>
    <message id="desktop_sw_dbimport_failed_title">
        <source>Import failed</source>
        <translation>وارد کردن ناموفق بود</translation>
    </message>
    <message id="desktop_sw_dbimport_failed_text">
        <source>Database import failed. Make sure the database was created from a Tellamo backup!</source>
        <translation>وارد کردن پایگاه داده ناموفق بود. مطمئن شوید که پایگاه داده از یک نسخه پشتیبان Tellamo ایجاد شده است!</translation>
    </message>
    <message id="desktop_ui_db_import_restore_success">
        <source>Database successfully restored. The application will now restart.</source>
        <translation>پایگاه داده با موفقیت بازیابی شد. برنامه اکنون دوباره راه‌اندازی می‌شود.</translation>
    </message>
    <message id="desktop_sw_resetdb_title">
        <source>Reset Database</source>
        <translation>بازنشانی پایگاه داده</translation>
    </message>
    <message id="desktop_sw_resetdb_text">
        <source>All accounts, measurements, water-treatment products and data shares on this computer will be deleted, and the cloud login is removed. Your settings are kept. Data in your cloud account is not affected. Reset the database now?</source>
        <translation>همه حساب‌ها، اندازه‌گیری‌ها، محصولات تصفیه آب و اشتراک‌گذاری‌های داده در این رایانه حذف می‌شوند و اطلاعات ورود به فضای ابری پاک می‌شود. تنظیمات شما حفظ می‌شود. داده‌های حساب ابری شما تغییری نمی‌کنند. اکنون پایگاه داده بازنشانی شود؟</translation>
    </message>
    <message id="desktop_sw_dbreset_title">
        <source>Reset Database</source>
        <translation>بازنشانی پایگاه داده</translation>
    </message>
    <message id="desktop_sw_dbreset_text">
        <source>Database has been reset. Please restart the application.</source>
        <translation>پایگاه داده بازنشانی شد. لطفاً برنامه را دوباره راه‌اندازی کنید.</translation>
    </message>
    <message id="desktop_sw_dbreset_failed_text">
        <source>The database could not be reset: %1</source>
        <translation>بازنشانی پایگاه داده ممکن نشد: %1</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_clear_one_meas_dlg_title">
        <source>Clear account measurements</source>
        <translation>پاک کردن اندازه‌گیری‌های حساب</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_clear_one_meas_dlg_text">
        <source>Delete all saved measurements from this account?</source>
        <translation>همه اندازه‌گیری‌های ذخیره‌شده از این حساب حذف شوند؟</translation>
    </message>
    <message id="desktop_sw_vx_delete_account_title">
        <source>Delete Vexamet Account</source>
        <translation>حذف حساب Vexamet</translation>
    </message>
    <message id="desktop_sw_vx_delete_account_body">
        <source>Delete selected account? All measurements of this account will also be deleted.</source>
        <translation>حساب انتخاب‌شده حذف شود؟ همه اندازه‌گیری‌های این حساب نیز حذف خواهند شد.</translation>
    </message>
    <message id="brivapp_text_yourdev">
        <source>Your Device</source>
        <translation>دستگاه شما</translation>
    </message>
    <message id="brivapp_text_selectacc">
        <source>Select Account:</source>
        <translation>انتخاب حساب:</translation>
    </message>
    <message id="brivapp_OTA_in_progress">
        <source>Firmware Update in progress...</source>
        <translation>به‌روزرسانی میان‌افزار در حال انجام است...</translation>
    </message>
    <message id="brivapp_OTA_please_be_patient">
        <source>This process can take up to 10 minutes, please be patient. Do not close the App and do not lock your phones screen until the process is complete.</source>
        <translation>این فرایند ممکن است تا 10 دقیقه طول بکشد، لطفاً شکیبا باشید. تا پایان فرایند، برنامه را نبندید و صفحه گوشی خود را قفل نکنید.</translation>
    </message>
    <message id="brivapp_btn_disconnect">
        <source>Disconnect</source>
        <translation>قطع اتصال</translation>
    </message>
    <message id="brivapp_title_error">
        <source>Error</source>
        <translation>خطا</translation>
    </message>
    <message id="brivapp_text_proderror">
        <source>Protocol error!</source>
        <translation>خطای پروتکل!</translation>
    </message>
    <message id="brivapp_text_devn">
        <source>Device Name:</source>
        <translation>نام دستگاه:</translation>
    </message>
    <message id="brivapp_text_sern">
        <source>Serial Number:</source>
        <translation>شماره سریال:</translation>
    </message>
    <message id="brivapp_text_firm">
        <source>Firmware:</source>
        <translation>میان‌افزار:</translation>
    </message>
    <message id="brivapp_text_mem">
        <source>Memory:</source>
        <translation>حافظه:</translation>
    </message>
    <message id="brivapp_text_time">
        <source>Device Time:</source>
        <translation>زمان دستگاه:</translation>
    </message>
    <message id="brivapp_import_measurements_dialog_body">
        <source>Import %a test results from the Brivola?</source>
        <translation>%a نتیجه آزمون از Brivola وارد شود؟</translation>
    </message>
    <message id="brivapp_import_measurements_dialog_head">
        <source>Import Measurements</source>
        <translation>وارد کردن اندازه‌گیری‌ها</translation>
    </message>
    <message id="brivapp_text_importcomp">
        <source>Import complete</source>
        <translation>وارد کردن کامل شد</translation>
    </message>
    <message id="brivapp_text_measimpoandrem">
        <source>All saved measurements were imported and removed from the Brivola.</source>
        <translation>همه اندازه‌گیری‌های ذخیره‌شده وارد شدند و از Brivola حذف شدند.</translation>
    </message>
    <message id="brivapp_import_failed_title">
        <source>Import failed</source>
        <translation>وارد کردن ناموفق بود</translation>
    </message>
    <message id="brivapp_OTA_dialog_title">
        <source>Update Brivola</source>
        <translation>به‌روزرسانی Brivola</translation>
    </message>
    <message id="brivapp_OTA_dialog_body">
        <source>An update for your Brivola device is available. Update now?</source>
        <translation>یک به‌روزرسانی برای دستگاه Brivola شما در دسترس است. اکنون به‌روزرسانی شود؟</translation>
    </message>
    <message id="brivapp_OTA_update_complete_title">
        <source>Update complete</source>
        <translation>به‌روزرسانی کامل شد</translation>
    </message>
    <message id="brivapp_OTA_update_complete_body">
        <source>Your Brivola was successfully updated!</source>
        <translation>Brivola شما با موفقیت به‌روزرسانی شد!</translation>
    </message>
    <message id="brivapp_OTA_error_dialog_title">
        <source>Update failed</source>
        <translation>به‌روزرسانی ناموفق بود</translation>
    </message>
    <message id="brivapp_OTA_error_dialog_general_message">
        <source>An error occurred during the update. Check if the batteries are charged and the device is in close proximity, restart the Brivola and try again. Error Code:</source>
        <translation>در حین به‌روزرسانی خطایی رخ داد. بررسی کنید که باتری‌ها شارژ باشند و دستگاه در نزدیکی باشد، Brivola را دوباره راه‌اندازی کنید و دوباره تلاش کنید. کد خطا:</translation>
    </message>
    <message id="desktop_ui_vexamet_update_failed_disk">
        <source>Could not read updates from your local hard drive. If this error persists, try reinstalling the application.</source>
        <translation>خواندن به‌روزرسانی‌ها از هارد دیسک محلی ممکن نشد. اگر این خطا ادامه یافت، برنامه را دوباره نصب کنید.</translation>
    </message>
    <message id="desktop_ui_vexamet_update_failed_extract">
        <source>Could not create database update. Check for software updates and try again.</source>
        <translation>ایجاد به‌روزرسانی پایگاه داده ممکن نشد. وجود به‌روزرسانی نرم‌افزار را بررسی کنید و دوباره تلاش کنید.</translation>
    </message>
    <message id="desktop_ui_vexamet_update_failed_protocol_error">
        <source>The Vexamet reported an unexpected error. If this error persists, please contact the developer at</source>
        <translation>Vexamet یک خطای غیرمنتظره گزارش کرد. اگر این خطا ادامه یافت، لطفاً با توسعه‌دهنده از این طریق تماس بگیرید:</translation>
    </message>
    <message id="desktop_ui_vexamet_update_battery_too_low">
        <source>Battery too low. The Vexamet&apos;s batteries must be at least 30%. Alternatively, you can connect the A/C adapter.</source>
        <translation>شارژ باتری بسیار کم است. شارژ باتری‌های Vexamet باید دست‌کم 30% باشد. همچنین می‌توانید آداپتور برق را وصل کنید.</translation>
    </message>
    <message id="desktop_ui_vexamet_update_failed_con_lost">
        <source>The connection to the Vexamet was lost and could not be recovered. Check the Vexamet&apos;s batteries and restart the update.</source>
        <translation>اتصال به Vexamet قطع شد و بازیابی نشد. باتری‌های Vexamet را بررسی کنید و به‌روزرسانی را دوباره شروع کنید.</translation>
    </message>
    <message id="desktop_ui_fragment_vxf_error_connection_lost">
        <source>Error: connection lost!</source>
        <translation>خطا: اتصال قطع شد!</translation>
    </message>
    <message id="desktop_ui_fragment_vxf_error_connection_lost_ext">
        <source>Please make sure the Vexamet device is in range and its batteries are charged.</source>
        <translation>لطفاً مطمئن شوید که دستگاه Vexamet در محدوده است و باتری‌های آن شارژ هستند.</translation>
    </message>
    <message id="desktop_ui_fragment_vxf_error_invalid_response">
        <source>Error: invalid response!</source>
        <translation>خطا: پاسخ نامعتبر!</translation>
    </message>
    <message id="desktop_ui_fragment_vxf_error_invalid_response_ext">
        <source>The device does not appear to be a Vexamet! Make sure to connect to the correct address.</source>
        <translation>به نظر می‌رسد این دستگاه Vexamet نیست! مطمئن شوید که به نشانی درست وصل می‌شوید.</translation>
    </message>
    <message id="desktop_ui_fragment_vxf_error_calibration_failed">
        <source>Error: Calibration failed!</source>
        <translation>خطا: کالیبراسیون ناموفق بود!</translation>
    </message>
    <message id="desktop_ui_fragment_vxf_error_calibration_failed_ext">
        <source>The device could not be calibrated automatically. Please recalibrate the device manually by using the onboard controls.</source>
        <translation>کالیبراسیون خودکار دستگاه ممکن نشد. لطفاً دستگاه را با استفاده از دکمه‌های روی آن به‌صورت دستی دوباره کالیبره کنید.</translation>
    </message>
    <message id="desktop_ui_vexamet_update_preparingfw_top">
        <source>Preparing to update...</source>
        <translation>در حال آماده‌سازی به‌روزرسانی...</translation>
    </message>
    <message id="desktop_ui_vexamet_update_preparingfw_bootldr">
        <source>Starting bootloader...</source>
        <translation>در حال راه‌اندازی بوت‌لودر...</translation>
    </message>
    <message id="corbinel_vexamet_update_firmware_top">
        <source>Firmware update...</source>
        <translation>به‌روزرسانی میان‌افزار...</translation>
    </message>
    <message id="corbinel_vexamet_update_firmware_sub">
        <source>Transmitting device firmware update...</source>
        <translation>در حال انتقال به‌روزرسانی میان‌افزار دستگاه...</translation>
    </message>
    <message id="desktop_ui_vexamet_update_preparingd_top">
        <source>Preparing database update...</source>
        <translation>در حال آماده‌سازی به‌روزرسانی پایگاه داده...</translation>
    </message>
    <message id="desktop_ui_vexamet_update_preparingd_bootldr">
        <source>Configuring Vexamet...</source>
        <translation>در حال پیکربندی Vexamet...</translation>
    </message>
    <message id="corbinel_ui_vexamet_update_database_top">
        <source>Database update...</source>
        <translation>به‌روزرسانی پایگاه داده...</translation>
    </message>
    <message id="corbinel_vexamet_update_database_sub">
        <source>Transmitting database update...</source>
        <translation>در حال انتقال به‌روزرسانی پایگاه داده...</translation>
    </message>
    <message id="desktop_ui_vexamet_update_restart">
        <source>Your Vexamet is restarting</source>
        <translation>Vexamet شما در حال راه‌اندازی مجدد است</translation>
    </message>
    <message id="corbinel_vexamet_update_restart_sub">
        <source>Your Vexamet is restarting...</source>
        <translation>Vexamet شما در حال راه‌اندازی مجدد است...</translation>
    </message>
    <message id="desktop_ui_vexamet_update_complete">
        <source>Update complete</source>
        <translation>به‌روزرسانی کامل شد</translation>
    </message>
    <message id="desktop_ui_vexamet_update_failed_title">
        <source>Update failed!</source>
        <translation>به‌روزرسانی ناموفق بود!</translation>
    </message>
    <message id="desktop_sw_calibration_form_title">
        <source>Device Calibration</source>
        <translation>کالیبراسیون دستگاه</translation>
    </message>
    <message id="desktop_sw_calibration_form_header">
        <source>Recalibrate your Vexamet or it&apos;s adapters.</source>
        <translation>Vexamet یا آداپتورهای آن را دوباره کالیبره کنید.</translation>
    </message>
    <message id="desktop_sw_calibration_button">
        <source>Calibrate</source>
        <translation>کالیبره کردن</translation>
    </message>
    <message id="desktop_sw_calibration_calibration_type">
        <source>Calibration Type</source>
        <translation>نوع کالیبراسیون</translation>
    </message>
    <message id="desktop_sw_calibrate_success_title">
        <source>Calibration OK</source>
        <translation>کالیبراسیون موفق</translation>
    </message>
    <message id="desktop_sw_calibrate_success_message">
        <source>Calibration performed successfully. Create calibration certificate?</source>
        <translation>کالیبراسیون با موفقیت انجام شد. گواهی کالیبراسیون ایجاد شود؟</translation>
    </message>
    <message id="desktop_sw_remotecontrol_title">
        <source>Remote Measurement</source>
        <translation>اندازه‌گیری از راه دور</translation>
    </message>
    <message id="corbinel_vexamet_update_progress_generic">
        <source>Updating Vexamet...</source>
        <translation>در حال به‌روزرسانی Vexamet...</translation>
    </message>
    <message id="corbinel_vexamet_update_progress_sub_starting">
        <source>Starting Update...</source>
        <translation>در حال شروع به‌روزرسانی...</translation>
    </message>
    <message id="brivapp_title_connecting">
        <source>Connecting...</source>
        <translation>در حال اتصال...</translation>
    </message>
    <message id="brivapp_label_logfl">
        <source>Log file location:</source>
        <translation>محل فایل ثبت وقایع:</translation>
    </message>
    <message id="brivapp_label_lastm">
        <source>Last measurement:</source>
        <translation>آخرین اندازه‌گیری:</translation>
    </message>
    <message id="brivapp_btn_start">
        <source>Start</source>
        <translation>شروع</translation>
    </message>
    <message id="brivapp_btn_exit">
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message id="brivapp_title_init">
        <source>Initiating...</source>
        <translation>در حال آغاز...</translation>
    </message>
    <message id="brivapp_title_readdev">
        <source>Reading device...</source>
        <translation>در حال خواندن دستگاه...</translation>
    </message>
    <message id="brivapp_text_cetest">
        <source>Brivola CE Test</source>
        <translation>آزمون CE دستگاه Brivola</translation>
    </message>
    <message id="brivapp_text_serial">
        <source>Serial:</source>
        <translation>سریال:</translation>
    </message>
    <message id="brivapp_title_conlostre">
        <source>Connection lost! Reconnecting...</source>
        <translation>اتصال قطع شد! در حال اتصال مجدد...</translation>
    </message>
    <message id="brivapp_btn_stop">
        <source>Stop</source>
        <translation>توقف</translation>
    </message>
    <message id="desktop_ui_remote_skip">
        <source>Skip</source>
        <translation>رد شدن</translation>
    </message>
    <message id="desktop_ui_remote_continue">
        <source>Continue</source>
        <translation>ادامه</translation>
    </message>
    <message id="desktop_ui_remote_zero">
        <source>Zero</source>
        <translation>صفر کردن</translation>
    </message>
    <message id="desktop_ui_remote_test">
        <source>Test</source>
        <translation>اندازه‌گیری</translation>
    </message>
    <message id="desktop_ui_remote_discard">
        <source>Discard</source>
        <translation>دور انداختن</translation>
    </message>
    <message id="desktop_ui_remote_save">
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message id="desktop_ui_remote_return">
        <source>Return</source>
        <translation>بازگشت</translation>
    </message>
    <message id="desktop_ui_remote_reuse_last_zero">
        <source>Reuse last Zero?</source>
        <translation>از آخرین صفر استفاده شود؟</translation>
    </message>
    <message id="desktop_ui_remote_reuse_last_zero_ext">
        <source>Reuse last Zero?</source>
        <translation>از آخرین صفر کردن دوباره استفاده شود؟</translation>
    </message>
    <message id="desktop_ui_remote_error">
        <source>Error</source>
        <translation>خطا</translation>
    </message>
    <message id="desktop_ui_remote_fatal_unexpected_error">
        <source>An unexpected error occurred. If this error persists, please contact support.</source>
        <translation>یک خطای غیرمنتظره رخ داد. اگر این خطا ادامه یافت، لطفاً با پشتیبانی تماس بگیرید.</translation>
    </message>
    <message id="desktop_ui_remote_cancel_measurement_title">
        <source>Cancel Measurement</source>
        <translation>لغو اندازه‌گیری</translation>
    </message>
    <message id="desktop_ui_remote_are_you_sure">
        <source>Are you sure?</source>
        <translation>آیا مطمئن هستید؟</translation>
    </message>
    <message id="desktop_ui_remote_save_failed_head">
        <source>Failed to Save</source>
        <translation>ذخیره ناموفق بود</translation>
    </message>
    <message id="desktop_ui_remote_save_failed_body">
        <source>The result was not saved. If this error persists, please contact support.</source>
        <translation>نتیجه ذخیره نشد. اگر این خطا ادامه یافت، لطفاً با پشتیبانی تماس بگیرید.</translation>
    </message>
    <message id="desktop_ui_remote_connection_was_lost">
        <source>The Bluetooth connection to the Vexamet was lost.</source>
        <translation>اتصال Bluetooth به Vexamet قطع شد.</translation>
    </message>
    <message id="desktop_ui_remote_recalibration_required">
        <source>Calibration invalid</source>
        <translation>کالیبراسیون نامعتبر است</translation>
    </message>
    <message id="desktop_ui_remote_recalibration_required_ext">
        <source>Vexamet needs to be calibrated to continue. Calibrate Vexamet now?</source>
        <translation>برای ادامه، Vexamet باید کالیبره شود. اکنون Vexamet کالیبره شود؟</translation>
    </message>
    <message id="desktop_ui_remote_battery_too_low">
        <source>Battery too low</source>
        <translation>شارژ باتری بسیار کم است</translation>
    </message>
    <message id="desktop_ui_remote_battery_too_low_ext">
        <source>The Vexamet&apos;s battery is too low to measure now. Please use fresh batteries or connect the A/C adaptor.</source>
        <translation>شارژ باتری Vexamet برای اندازه‌گیری در حال حاضر بسیار کم است. لطفاً از باتری‌های نو استفاده کنید یا آداپتور برق را وصل کنید.</translation>
    </message>
    <message id="desktop_ui_remote_parameter_value">
        <source>Parameter Value:</source>
        <translation>مقدار پارامتر:</translation>
    </message>
    <message id="desktop_ui_remote_underrange">
        <source>too low</source>
        <translation>کمتر از محدوده</translation>
    </message>
    <message id="desktop_ui_remote_overrange">
        <source>Too high</source>
        <translation>بیشتر از محدوده</translation>
    </message>
    <message id="desktop_ui_remote_too_low">
        <source>Too Low</source>
        <translation>خیلی پایین</translation>
    </message>
    <message id="desktop_ui_remote_too_high">
        <source>Too High</source>
        <translation>خیلی بالا</translation>
    </message>
    <message id="desktop_ui_remote_parameter">
        <source>Parameter:</source>
        <translation>پارامتر:</translation>
    </message>
    <message id="desktop_ui_remote_measure_button_save">
        <source>Save</source>
        <translation>ذخیره</translation>
    </message>
    <message id="desktop_ui_remote_result_convert">
        <source>Convert</source>
        <translation>تبدیل</translation>
    </message>
    <message id="desktop_ui_remote_measure_button_saved">
        <source>Saved</source>
        <translation>ذخیره شد</translation>
    </message>
    <message id="desktop_ui_remote_wait_until_the_chemical_fully_reacted">
        <source>Wait until the reagent has fully reacted</source>
        <translation>صبر کنید تا معرف کاملاً واکنش دهد</translation>
    </message>
    <message id="desktop_ui_remote_time_left">
        <source>Time Left:</source>
        <translation>زمان باقی‌مانده:</translation>
    </message>
    <message id="desktop_ui_remote_seconds">
        <source>seconds</source>
        <translation>ثانیه</translation>
    </message>
    <message id="brivapp_btn_ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="brivapp_btn_register">
        <source>Register</source>
        <translation>ثبت‌نام</translation>
    </message>
    <message id="brivapp_btn_login">
        <source>Login</source>
        <translation>ورود</translation>
    </message>
    <message id="brivapp_btn_lost_pw">
        <source>Lost Password</source>
        <translation>فراموشی رمز عبور</translation>
    </message>
    <message id="corbinel_cloud_email_placeholder">
        <source>name@example.com</source>
        <translation>name@example.com</translation>
    </message>
    <message id="corbinel_cloud_sync_up_on_register">
        <source>Upload current database</source>
        <translation>بارگذاری پایگاه داده فعلی</translation>
    </message>
    <message id="corbinel_cloud_btn_register">
        <source>Register</source>
        <translation>ثبت‌نام</translation>
    </message>
    <message id="corbinel_cloud_ui_warning_register">
        <source>Warning: All local accounts and measurements will be deleted!</source>
        <translation>هشدار: همه حساب‌ها و اندازه‌گیری‌های محلی حذف خواهند شد!</translation>
    </message>
    <message id="corbinel_cloud_email_descr">
        <source>Email:</source>
        <translation>ایمیل:</translation>
    </message>
    <message id="corbinel_cloud_password_descr">
        <source>Password:</source>
        <translation>رمز عبور:</translation>
    </message>
    <message id="corbinel_cloud_password_repeat_descr">
        <source>Repeat:</source>
        <translation>تکرار:</translation>
    </message>
    <message id="corbinel_cloud_login_header">
        <source>Login</source>
        <translation>ورود</translation>
    </message>
    <message id="corbinel_cloud_ui_warning_login">
        <source>All local accounts and measurements not already synchronized will be deleted!</source>
        <translation>همه حساب‌ها و اندازه‌گیری‌های محلی که هنوز همگام‌سازی نشده‌اند حذف خواهند شد!</translation>
    </message>
    <message id="brivapp_register_email_invalid">
        <source>The email address is invalid. Please enter a valid</source>
        <translation>نشانی ایمیل نامعتبر است. لطفاً یک نشانی معتبر وارد کنید.</translation>
    </message>
    <message id="brivapp_register_error_title">
        <source>Registration Error</source>
        <translation>خطای ثبت‌نام</translation>
    </message>
    <message id="brivapp_register_password_too_short">
        <source>Please enter at least 6 characters as your password.</source>
        <translation>لطفاً برای رمز عبور دست‌کم 6 نویسه وارد کنید.</translation>
    </message>
    <message id="brivapp_register_password_mismatch">
        <source>The passwords you entered do not match.</source>
        <translation>رمزهای عبوری که وارد کردید مطابقت ندارند.</translation>
    </message>
    <message id="brivapp_login_error_title">
        <source>Login Error</source>
        <translation>خطای ورود</translation>
    </message>
    <message id="brivapp_login_password_empty">
        <source>Please enter your password.</source>
        <translation>لطفاً رمز عبور خود را وارد کنید.</translation>
    </message>
    <message id="desktop_ui_cloud_register_ok">
        <source>Registration successful</source>
        <translation>ثبت‌نام با موفقیت انجام شد</translation>
    </message>
    <message id="desktop_ui_cloud_register_ok_ext">
        <source>Your cloud account was created and your database is now linked to your cloud account.</source>
        <translation>حساب ابری شما ایجاد شد و پایگاه داده شما اکنون به حساب ابری‌تان پیوند داده شده است.</translation>
    </message>
    <message id="desktop_ui_cloud_login_ok">
        <source>Login successful</source>
        <translation>ورود با موفقیت انجام شد</translation>
    </message>
    <message id="desktop_ui_cloud_login_ok_ext">
        <source>Your database is now linked to your cloud account.</source>
        <translation>پایگاه داده شما اکنون به حساب ابری‌تان پیوند داده شده است.</translation>
    </message>
    <message id="software_ui_cloud_network_error">
        <source>Network Error</source>
        <translation>خطای شبکه</translation>
    </message>
    <message id="software_ui_cloud_network_error_ext">
        <source>A network error occurred. Please check your internet connection and try again.</source>
        <translation>خطای شبکه رخ داد. لطفاً اتصال اینترنت خود را بررسی کنید و دوباره تلاش کنید.</translation>
    </message>
    <message id="desktop_ui_cloud_registration_failed">
        <source>Registration failed</source>
        <translation>ثبت‌نام ناموفق بود</translation>
    </message>
    <message id="desktop_ui_cloud_registration_failed_ext">
        <source>An account with this email address already exists.</source>
        <translation>حسابی با این نشانی ایمیل از قبل وجود دارد.</translation>
    </message>
    <message id="desktop_ui_cloud_login_wrong">
        <source>Login failed</source>
        <translation>ورود ناموفق بود</translation>
    </message>
    <message id="desktop_ui_cloud_login_wrong_ext">
        <source>The provided email-address and password did not match or there is no user registered with this email.</source>
        <translation>نشانی ایمیل و رمز عبور واردشده مطابقت ندارند یا کاربری با این ایمیل ثبت‌نام نکرده است.</translation>
    </message>
    <message id="desktop_ui_cloud_email_confirmation">
        <source>Email confirmation</source>
        <translation>تأیید ایمیل</translation>
    </message>
    <message id="desktop_ui_cloud_email_confirmation_ext">
        <source>The registration requires an email confirmation.</source>
        <translation>ثبت‌نام نیاز به تأیید ایمیل دارد.</translation>
    </message>
    <message id="desktop_ui_cloud_registration_failed_disabled">
        <source>Registration failed</source>
        <translation>ثبت‌نام ناموفق بود</translation>
    </message>
    <message id="desktop_ui_cloud_registration_failed_disabled_extr">
        <source>Registration is disabled on this cloud server.</source>
        <translation>ثبت‌نام در این سرور ابری غیرفعال است.</translation>
    </message>
    <message id="software_ui_cloud_protocol_error">
        <source>Protocol Error</source>
        <translation>خطای پروتکل</translation>
    </message>
    <message id="software_ui_cloud_protocol_error_ext">
        <source>A protocol error occurred. Please check if an update for this application is available and try again.</source>
        <translation>خطای پروتکل رخ داد. لطفاً بررسی کنید که آیا به‌روزرسانی برای این برنامه در دسترس است و دوباره تلاش کنید.</translation>
    </message>
    <message id="brivapp_cloud_disable_dlg_title">
        <source>Disable Cloud</source>
        <translation>غیرفعال کردن فضای ابری</translation>
    </message>
    <message id="brivapp_cloud_disable_dlg_body">
        <source>Are you sure you want to disable the cloud?</source>
        <translation>آیا مطمئن هستید که می‌خواهید فضای ابری را غیرفعال کنید؟</translation>
    </message>
    <message id="desktop_ui_cloud_no_internet">
        <source>No internet</source>
        <translation>اینترنت در دسترس نیست</translation>
    </message>
    <message id="desktop_ui_cloud_no_internet_ext">
        <source>Could not connect to the cloud server, please check your internet connection.</source>
        <translation>اتصال به سرور ابری ممکن نشد، لطفاً اتصال اینترنت خود را بررسی کنید.</translation>
    </message>
    <message id="desktop_sw_fragcloudaccount_fragmenttitle">
        <source>Cloud Account</source>
        <translation>حساب ابری</translation>
    </message>
    <message id="desktop_sw_disable_cloud_button">
        <source>Disable Cloud</source>
        <translation>غیرفعال کردن فضای ابری</translation>
    </message>
    <message id="corbinel_cloud_overview_title">
        <source>Overview</source>
        <translation>نمای کلی</translation>
    </message>
    <message id="corbinel_cloud_overview_accname">
        <source>Account Name:</source>
        <translation>نام حساب:</translation>
    </message>
    <message id="corbinel_cloud_overview_last_check">
        <source>Last checked:</source>
        <translation>آخرین بررسی:</translation>
    </message>
    <message id="corbinel_cloud_overview_last_mod">
        <source>Last change:</source>
        <translation>آخرین تغییر:</translation>
    </message>
    <message id="corbinel_cloud_overview_num_accounts">
        <source>Num. Accounts:</source>
        <translation>تعداد حساب‌ها:</translation>
    </message>
    <message id="corbinel_cloud_overview_num_measurements">
        <source>Num. Measurements:</source>
        <translation>تعداد اندازه‌گیری‌ها:</translation>
    </message>
    <message id="desktop_ui_result_lastedited_never">
        <source>never</source>
        <translation>هرگز</translation>
    </message>
    <message id="desktop_sw_cloud_v_numaccounts">
        <source>%a Accounts</source>
        <translation>%a حساب</translation>
    </message>
    <message id="desktop_sw_cloud_v_nummeasures">
        <source>%a Measurements</source>
        <translation>%a اندازه‌گیری</translation>
    </message>
    <message id="brivapp_cloud_working_title">
        <source>Synchronizing</source>
        <translation>در حال همگام‌سازی</translation>
    </message>
    <message id="brivapp_cloud_working_text">
        <source>Communicating with the cloud server...</source>
        <translation>در حال ارتباط با سرور ابری...</translation>
    </message>
    <message id="corbinel_cloud_supervisor_removeaccess">
        <source>Remove Access</source>
        <translation>حذف دسترسی</translation>
    </message>
    <message id="corbinel_cloud_supervisor_readaccess">
        <source>Read Only Access</source>
        <translation>دسترسی فقط خواندنی</translation>
    </message>
    <message id="corbinel_cloud_supervisor_readandadd">
        <source>Read and Add Measures</source>
        <translation>خواندن و افزودن اندازه‌گیری</translation>
    </message>
    <message id="corbinel_cloud_supervisor_fullaccess">
        <source>Full Access</source>
        <translation>دسترسی کامل</translation>
    </message>
    <message id="ui_cloud_no_server_title">
        <source>No cloud server</source>
        <translation>سرور ابری وجود ندارد</translation>
    </message>
    <message id="ui_cloud_no_server_body">
        <source>No cloud server is set up: the setting %1 in %2 names none. Nothing was sent.</source>
        <translation>هیچ سرور ابری تنظیم نشده است: تنظیم %1 در %2 هیچ سروری را مشخص نمی‌کند. چیزی ارسال نشد.</translation>
    </message>
    <message id="desktop_report_file_write_failed">
        <source>The file %1 could not be written: %2</source>
        <translation>نوشتن فایل %1 ممکن نبود: %2</translation>
    </message>
    <message id="ui_save_replace_question">
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 از قبل وجود دارد.
آیا می‌خواهید آن را جایگزین کنید؟</translation>
    </message>
</context>
</TS>
