<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name></name>
    <message id="brivapp_OTA_error_file_invalid">
        <source>Update File Type Invalid. Please reinstall the Application and try again.</source>
        <translation>نوع ملف التحديث غير صالح. يُرجى إعادة تثبيت التطبيق والمحاولة مرة أخرى.</translation>
    </message>
    <message id="brivapp_OTA_error_file_open">
        <source>Update File not found. Please reinstall the Application and try again.</source>
        <translation>لم يتم العثور على ملف التحديث. يُرجى إعادة تثبيت التطبيق والمحاولة مرة أخرى.</translation>
    </message>
    <message id="brivapp_OTA_error_file_read">
        <source>Update File could not be read. Please reinstall the Application and try again.</source>
        <translation>تعذّرت قراءة ملف التحديث. يُرجى إعادة تثبيت التطبيق والمحاولة مرة أخرى.</translation>
    </message>
    <message id="brivapp_application_startup_error_permissions_declined">
        <source>Not all required permissions were granted, the application will now close. Restart the application if you change your mind.</source>
        <translation>لم يتم منح جميع الأذونات المطلوبة، وسيتم إغلاق التطبيق الآن. أعد تشغيل التطبيق إذا غيّرت رأيك.</translation>
    </message>
    <message id="shell_critical_error_title">
        <source>Critical Error</source>
        <translation>خطأ حرج</translation>
    </message>
    <message id="brivapp_application_startup_error_permissions">
        <source>Failed to load application. Make sure the app has the correct permissions and your storage is not full.</source>
        <translation>تعذّر تحميل التطبيق. تأكد من أن التطبيق يملك الأذونات الصحيحة وأن مساحة التخزين غير ممتلئة.</translation>
    </message>
    <message id="brivapp_application_startup_error_file_permissions">
        <source>Failed to read/write the program database. Make sure the application has permission to access the shared directory.</source>
        <translation>تعذّرت قراءة/كتابة قاعدة بيانات البرنامج. تأكد من أن التطبيق يملك إذن الوصول إلى المجلد المشترك.</translation>
    </message>
    <message id="shell_udb_not_created_body">
        <source>Tellamo cannot create its database file %a. Make sure that you may write to this folder and that the storage is not full, then start Tellamo again.</source>
        <translation>لا يستطيع Tellamo إنشاء ملف قاعدة البيانات %a. تأكد من أنه مسموح لك بالكتابة في هذا المجلد وأن مساحة التخزين غير ممتلئة، ثم شغّل Tellamo مرة أخرى.</translation>
    </message>
    <message id="shell_udb_is_folder_body">
        <source>In place of the database file %a there is a folder. Move or rename that folder, then start Tellamo again.</source>
        <translation>يوجد مجلد في مكان ملف قاعدة البيانات %a. انقل هذا المجلد أو أعد تسميته، ثم شغّل Tellamo مرة أخرى.</translation>
    </message>
    <message id="shell_udb_no_access_body">
        <source>Tellamo may not read its database file %a: it belongs to another user or its permissions forbid it. Give your user access to the file, or move it away to start with an empty database, then start Tellamo again.</source>
        <translation>لا يُسمح لـ Tellamo بقراءة ملف قاعدة البيانات %a: فهو يخص مستخدمًا آخر أو أن أذوناته تمنع ذلك. امنح المستخدم الخاص بك حق الوصول إلى الملف، أو انقله إلى مكان آخر للبدء بقاعدة بيانات فارغة، ثم شغّل Tellamo مرة أخرى.</translation>
    </message>
    <message id="shell_udb_damaged_body">
        <source>The database file %a is damaged or is no Tellamo database. Move it away (Tellamo then starts with an empty database) or put a backup in its place, then start Tellamo again.</source>
        <translation>ملف قاعدة البيانات %a تالف أو ليس قاعدة بيانات Tellamo. انقله إلى مكان آخر (سيبدأ Tellamo عندها بقاعدة بيانات فارغة) أو ضع نسخة احتياطية مكانه، ثم شغّل Tellamo مرة أخرى.</translation>
    </message>
    <message id="brivapp_ble_scan_error_adapter_offline">
        <source>Please turn on your Bluetooth adapter and scan again.</source>
        <translation>يُرجى تشغيل محوّل Bluetooth ثم إعادة البحث.</translation>
    </message>
    <message id="brivapp_import_error_save">
        <source>The measurements could not be saved. They remain on the device.</source>
        <translation>تعذّر حفظ القياسات. لا تزال القياسات محفوظة على الجهاز.</translation>
    </message>
    <message id="brivapp_import_error_timeout">
        <source>The user database did not confirm the import in time. The measurements remain on the device.</source>
        <translation>لم تؤكد قاعدة بيانات المستخدم الاستيراد في الوقت المحدد. لا تزال القياسات محفوظة على الجهاز.</translation>
    </message>
    <message id="brivapp_import_error_link">
        <source>The connection to the device was lost before the import finished. The measurements remain on the device.</source>
        <translation>انقطع الاتصال بالجهاز قبل اكتمال الاستيراد. لا تزال القياسات محفوظة على الجهاز.</translation>
    </message>
    <message id="desktop_ui_operator_name_for_imported_measurements">
        <source>manual</source>
        <translation>يدوي</translation>
    </message>
    <message id="desktop_ui_value_underrange">
        <source>Underrange</source>
        <translation>أقل من النطاق</translation>
    </message>
    <message id="desktop_ui_value_overrange">
        <source>Overrange</source>
        <translation>أعلى من النطاق</translation>
    </message>
    <message id="desktop_ui_value_error">
        <source>error</source>
        <translation>خطأ</translation>
    </message>
    <message id="desktop_model_fatal_invalid_packet">
        <source>invalid packet</source>
        <translation>حزمة غير صالحة</translation>
    </message>
    <message id="desktop_model_fatal_invariant_invalid">
        <source>This should never happen</source>
        <translation>لا ينبغي أن يحدث هذا أبدًا</translation>
    </message>
    <message id="desktop_model_error_invariant_invalid">
        <source>This should never happen</source>
        <translation>لا ينبغي أن يحدث هذا أبدًا</translation>
    </message>
    <message id="desktop_chemistry_error_get">
        <source>get called on object with invalid key</source>
        <translation>تم استدعاء get على كائن بمفتاح غير صالح</translation>
    </message>
    <message id="desktop_chemistry_error_set">
        <source>set called on object with invalid key</source>
        <translation>تم استدعاء set على كائن بمفتاح غير صالح</translation>
    </message>
    <message id="desktop_model_fatal_feature_not_supported">
        <source>this feature is not supported</source>
        <translation>هذه الميزة غير مدعومة</translation>
    </message>
    <message id="desktop_report_calib_title">
        <source>CALIBRATION CONFIRMATION</source>
        <translation>شهادة المعايرة</translation>
    </message>
    <message id="desktop_report_calib_text_brivola">
        <source>We confirm that the self-calibration of this Brivola photometer was carried out successfully. The device measures within its specified accuracy.</source>
        <translation>نؤكد أن المعايرة الذاتية لجهاز الفوتومتر Brivola هذا قد أُجريت بنجاح. يقيس الجهاز ضمن الدقة المحددة له.</translation>
    </message>
    <message id="desktop_report_calib_serial">
        <source>Serial Number:</source>
        <translation>الرقم التسلسلي:</translation>
    </message>
    <message id="desktop_report_calib_fw">
        <source>Firmware:</source>
        <translation>البرنامج الثابت:</translation>
    </message>
    <message id="desktop_report_calib_db">
        <source>Database:</source>
        <translation>قاعدة البيانات:</translation>
    </message>
    <message id="desktop_report_calib_performed">
        <source>Calibration was performed:</source>
        <translation>تاريخ إجراء المعايرة:</translation>
    </message>
    <message id="desktop_ui_dbi_error_no_internet_title">
        <source>No internet</source>
        <translation>لا يوجد اتصال بالإنترنت</translation>
    </message>
    <message id="desktop_ui_dbi_error_no_internet_body">
        <source>Connection to cloud server failed. Please check your internet connection and try again.</source>
        <translation>فشل الاتصال بخادم السحابة. يُرجى التحقق من اتصالك بالإنترنت والمحاولة مرة أخرى.</translation>
    </message>
    <message id="desktop_ui_dbi_error_proxy_title">
        <source>Proxy error</source>
        <translation>خطأ في الوكيل</translation>
    </message>
    <message id="desktop_ui_dbi_error_proxy_body">
        <source>Connection to the proxy failed. Please check your proxy and internet connection and try again.</source>
        <translation>فشل الاتصال بالخادم الوكيل. يُرجى التحقق من إعدادات الوكيل والاتصال بالإنترنت والمحاولة مرة أخرى.</translation>
    </message>
    <message id="desktop_ui_dbi_error_server_offline_title">
        <source>Cloud server offline</source>
        <translation>خادم السحابة غير متصل</translation>
    </message>
    <message id="desktop_ui_dbi_error_server_offline_body">
        <source>Connection to cloud server failed. The cloud server appears to be offline. Please try again in a few minutes.</source>
        <translation>فشل الاتصال بخادم السحابة. يبدو أن خادم السحابة غير متصل. يُرجى المحاولة مرة أخرى بعد بضع دقائق.</translation>
    </message>
    <message id="desktop_ui_dbi_error_login_title">
        <source>Cloud login failed</source>
        <translation>فشل تسجيل الدخول إلى السحابة</translation>
    </message>
    <message id="desktop_ui_dbi_error_su_title">
        <source>Shared user error</source>
        <translation>خطأ في المستخدم المشترك</translation>
    </message>
    <message id="desktop_ui_dbi_error_su_body">
        <source>This shared database is no longer available to you. Your computer&apos;s database was reset to your own cloud database.</source>
        <translation>لم تعد قاعدة البيانات المشتركة هذه متاحة لك. تمت إعادة تعيين قاعدة البيانات على حاسوبك إلى قاعدة بياناتك السحابية الخاصة.</translation>
    </message>
    <message id="desktop_ui_dbi_error_privilege_title">
        <source>Privilege too low</source>
        <translation>صلاحيات غير كافية</translation>
    </message>
    <message id="desktop_ui_dbi_error_privilege_body">
        <source>You do not have the required permission to edit or add accounts to this cloud&apos;s database.</source>
        <translation>ليس لديك الإذن المطلوب لتعديل الحسابات أو إضافتها إلى قاعدة بيانات هذه السحابة.</translation>
    </message>
    <message id="desktop_ui_dbi_error_account_changed_title">
        <source>Account not found</source>
        <translation>لم يتم العثور على الحساب</translation>
    </message>
    <message id="desktop_ui_dbi_error_account_changed_body">
        <source>The account you were trying to edit/delete/add measurements to was not found after re-synchronization with the cloud.</source>
        <translation>لم يتم العثور على الحساب الذي كنت تحاول تعديله/حذفه/إضافة قياسات إليه بعد إعادة المزامنة مع السحابة.</translation>
    </message>
    <message id="desktop_ui_dbi_error_share_user_title">
        <source>Shared user not found</source>
        <translation>لم يتم العثور على المستخدم المشترك</translation>
    </message>
    <message id="desktop_ui_dbi_error_share_user_body">
        <source>No user is registered with the specified email-address.</source>
        <translation>لا يوجد مستخدم مسجّل بعنوان البريد الإلكتروني المحدد.</translation>
    </message>
    <message id="desktop_ui_dbi_error_file_io">
        <source>Cannot read file</source>
        <translation>تعذّرت قراءة الملف</translation>
    </message>
    <message id="desktop_ui_dbi_error_file_io_body">
        <source>The specified file cannot be read.</source>
        <translation>لا يمكن قراءة الملف المحدد.</translation>
    </message>
    <message id="desktop_ui_dbi_error_file_old_db_file_io">
        <source>Backup failed</source>
        <translation>فشل النسخ الاحتياطي</translation>
    </message>
    <message id="desktop_ui_dbi_error_file_old_db_file_io_body">
        <source>Cannot remove old database file from file system.</source>
        <translation>تعذّر حذف ملف قاعدة البيانات القديم من نظام الملفات.</translation>
    </message>
    <message id="desktop_ui_dbi_error_file_old_db_file_io_body_2">
        <source>Creating temporary backup failed. Make sure you have enough disc space available and have the required permissions to write at the database location.</source>
        <translation>فشل إنشاء نسخة احتياطية مؤقتة. تأكد من توفر مساحة كافية على القرص ومن امتلاكك الأذونات المطلوبة للكتابة في موقع قاعدة البيانات.</translation>
    </message>
    <message id="desktop_ui_dbi_error_protocol_title">
        <source>Protocol error</source>
        <translation>خطأ في البروتوكول</translation>
    </message>
    <message id="desktop_ui_dbi_error_protocol_body">
        <source>The application encountered a protocol error with the cloud server. Please make sure you are using the newest version and try again.</source>
        <translation>واجه التطبيق خطأ في البروتوكول مع خادم السحابة. يُرجى التأكد من أنك تستخدم أحدث إصدار والمحاولة مرة أخرى.</translation>
    </message>
    <message id="desktop_report_dsr_title">
        <source>Dosage Recommendation</source>
        <translation>توصية الجرعة</translation>
    </message>
    <message id="desktop_report_poolsize">
        <source>Test Base:</source>
        <translation>حجم المياه:</translation>
    </message>
    <message id="desktop_ui_dsr_report_selected_parameter">
        <source>Selected Parameter:</source>
        <translation>المعامل المحدد:</translation>
    </message>
    <message id="desktop_ui_dsr_report_ucname">
        <source>Chemical Name:</source>
        <translation>اسم المادة الكيميائية:</translation>
    </message>
    <message id="desktop_ui_dsr_report_uctarget">
        <source>Target Value:</source>
        <translation>القيمة المستهدفة:</translation>
    </message>
    <message id="desktop_ui_dsr_report_ucamount">
        <source>Amount:</source>
        <translation>الكمية:</translation>
    </message>
    <message id="desktop_ui_dsr_legal_notice_title">
        <source>Legal Notice</source>
        <translation>إشعار قانوني</translation>
    </message>
    <message id="desktop_ui_dsr_legal_text">
        <source>This recommendation is calculated from your own measurements and the product data you entered. It is a guide only: check the result against the manufacturer&apos;s instructions before you dose. The authors of this software give no warranty for the recommendation and accept no liability for its use.</source>
        <translation>هذه التوصية محسوبة من قياساتك الخاصة ومن بيانات المنتج التي أدخلتها. وهي للإرشاد فقط: تحقّق من النتيجة مقابل تعليمات الشركة المصنّعة قبل إضافة الجرعة. لا يقدّم مؤلفو هذا البرنامج أي ضمان لهذه التوصية ولا يتحملون أي مسؤولية عن استخدامها.</translation>
    </message>
    <message id="desktop_report_dcw_exception">
        <source>Document Writer Exception</source>
        <translation>استثناء في كاتب المستندات</translation>
    </message>
    <message id="desktop_report_measurement_journal">
        <source>Measurement-Journal</source>
        <translation>سجل القياسات</translation>
    </message>
    <message id="desktop_report_date_of_report">
        <source>Date of Report:</source>
        <translation>تاريخ التقرير:</translation>
    </message>
    <message id="desktop_report_selected_timeframe">
        <source>Selected Timeframe:</source>
        <translation>الفترة الزمنية المحددة:</translation>
    </message>
    <message id="desktop_report_selected_account">
        <source>Account:</source>
        <translation>الحساب:</translation>
    </message>
    <message id="desktop_report_date">
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message id="desktop_report_time">
        <source>Time</source>
        <translation>الوقت</translation>
    </message>
    <message id="desktop_report_serial">
        <source>S/N</source>
        <translation>S/N</translation>
    </message>
    <message id="desktop_report_operator">
        <source>Operator</source>
        <translation>المشغّل</translation>
    </message>
    <message id="desktop_report_parameter">
        <source>Parameter</source>
        <translation>المعامل</translation>
    </message>
    <message id="desktop_report_result">
        <source>Result</source>
        <translation>النتيجة</translation>
    </message>
    <message id="desktop_report_unit">
        <source>Unit</source>
        <translation>الوحدة</translation>
    </message>
    <message id="desktop_report_status">
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message id="desktop_ui_value_status_not_set">
        <source>-</source>
        <translation>-</translation>
    </message>
    <message id="desktop_ui_value_status_low">
        <source>Too Low!</source>
        <translation>منخفض جدًا!</translation>
    </message>
    <message id="desktop_ui_value_status_high">
        <source>Too High!</source>
        <translation>مرتفع جدًا!</translation>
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
        <translation>قطعة</translation>
    </message>
    <message id="desktop_ui_dsr_increase">
        <source>increase</source>
        <translation>زيادة</translation>
    </message>
    <message id="desktop_ui_dsr_decrease">
        <source>decrease</source>
        <translation>خفض</translation>
    </message>
    <message id="desktop_ui_wtpdialog_type_poweder">
        <source>Powder</source>
        <translation>مسحوق</translation>
    </message>
    <message id="desktop_ui_wtpdialog_type_pill">
        <source>Tablet</source>
        <translation>قرص</translation>
    </message>
    <message id="desktop_ui_wtpdialog_type_liquid">
        <source>Liquid</source>
        <translation>سائل</translation>
    </message>
    <message id="desktop_ui_wtpdialog_type_other">
        <source>Other</source>
        <translation>أخرى</translation>
    </message>
    <message id="ui_write_refused_title">
        <source>Not saved</source>
        <translation>لم يتم الحفظ</translation>
    </message>
    <message id="ui_report_failed_title">
        <source>Report not saved</source>
        <translation>لم يتم حفظ التقرير</translation>
    </message>
    <message id="shell_userdb_not_readable">
        <source>The user database cannot be read. The application will now close.</source>
        <translation>لا يمكن قراءة قاعدة بيانات المستخدم. سيتم إغلاق التطبيق الآن.</translation>
    </message>
    <message id="desktop_ui_forename">
        <source>Forename</source>
        <translation>الاسم الأول</translation>
    </message>
    <message id="desktop_ui_surname">
        <source>Surname</source>
        <translation>اسم العائلة</translation>
    </message>
    <message id="desktop_ui_customer_id">
        <source>Customer ID</source>
        <translation>رقم العميل</translation>
    </message>
    <message id="desktop_ui_street">
        <source>Street</source>
        <translation>الشارع</translation>
    </message>
    <message id="desktop_ui_city">
        <source>City</source>
        <translation>المدينة</translation>
    </message>
    <message id="desktop_ui_zipcode">
        <source>ZIP Code</source>
        <translation>الرمز البريدي</translation>
    </message>
    <message id="desktop_ui_country">
        <source>Country</source>
        <translation>البلد</translation>
    </message>
    <message id="desktop_ui_canton">
        <source>Canton</source>
        <translation>المنطقة</translation>
    </message>
    <message id="desktop_ui_email">
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message id="desktop_ui_phone1">
        <source>Phone 1</source>
        <translation>الهاتف 1</translation>
    </message>
    <message id="desktop_ui_phone2">
        <source>Phone 2</source>
        <translation>الهاتف 2</translation>
    </message>
    <message id="desktop_ui_fax">
        <source>Fax</source>
        <translation>الفاكس</translation>
    </message>
    <message id="desktop_ui_account_required_fields">
        <source>* above fields are required (must not be empty)</source>
        <translation>* الحقول أعلاه مطلوبة (لا يجوز تركها فارغة)</translation>
    </message>
    <message id="desktop_ui_notes">
        <source>Notes</source>
        <translation>ملاحظات</translation>
    </message>
    <message id="desktop_ui_poolsize">
        <source>Water-Source-Size m³</source>
        <translation>حجم مصدر المياه m³</translation>
    </message>
    <message id="desktop_ui_poolnotes">
        <source>Water-Source-Notes</source>
        <translation>ملاحظات مصدر المياه</translation>
    </message>
    <message id="brivapp_btn_save">
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message id="brivapp_btn_cancel">
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message id="brivapp_title_editacc">
        <source>Edit Account</source>
        <translation>تعديل الحساب</translation>
    </message>
    <message id="brivapp_title_newacc">
        <source>New Account</source>
        <translation>حساب جديد</translation>
    </message>
    <message id="desktop_ui_information_missing">
        <source>Information missing</source>
        <translation>معلومات ناقصة</translation>
    </message>
    <message id="desktop_ui_information_missing_ext">
        <source>Please fill out at least forename, surename, street, city and zip-code!</source>
        <translation>يُرجى ملء الاسم الأول واسم العائلة والشارع والمدينة والرمز البريدي على الأقل!</translation>
    </message>
    <message id="brivapp_dlg_unsaved_changes_title">
        <source>Unsaved changes</source>
        <translation>تغييرات غير محفوظة</translation>
    </message>
    <message id="brivapp_dlg_unsaved_changes_body">
        <source>You have unsaved changes, are you sure you do not want to save?</source>
        <translation>لديك تغييرات غير محفوظة، هل أنت متأكد من أنك لا تريد الحفظ؟</translation>
    </message>
    <message id="brivapp_btn_accounts">
        <source>Accounts</source>
        <translation>الحسابات</translation>
    </message>
    <message id="desktop_ui_accountlist_ribbon_clear">
        <source>Clear Account(s)</source>
        <translation>مسح قياسات الحسابات</translation>
    </message>
    <message id="desktop_ui_remove_account_ribbon">
        <source>Delete Account(s)</source>
        <translation>حذف الحسابات</translation>
    </message>
    <message id="desktop_ui_write_vexamet_ribbon">
        <source>Write to Vexamet</source>
        <translation>الكتابة إلى Vexamet</translation>
    </message>
    <message id="brivapp_measures_account_report_btn">
        <source>Report</source>
        <translation>تقرير</translation>
    </message>
    <message id="desktop_sw_accounts_action_export_xlsx">
        <source>Export (XLSX)</source>
        <translation>تصدير (XLSX)</translation>
    </message>
    <message id="desktop_ui_datatree_checkall">
        <source>Check all</source>
        <translation>تحديد الكل</translation>
    </message>
    <message id="brivapp_label_filterdp">
        <source>Filter:</source>
        <translation>التصفية:</translation>
    </message>
    <message id="desktop_ui_filter_bindtext">
        <source>Search for Name, Address, Email, ...</source>
        <translation>البحث بالاسم، العنوان، البريد الإلكتروني، ...</translation>
    </message>
    <message id="brivapp_accounts_import_dialog_body" numerus="yes">
        <source>Are you sure you want to delete %n Accounts? All measurement results saved with these accounts will also be deleted!</source>
        <translation>
            <numerusform>هل أنت متأكد من أنك تريد حذف %n حساب؟ سيتم أيضًا حذف جميع نتائج القياس المحفوظة في هذه الحسابات!</numerusform>
            <numerusform>هل أنت متأكد من أنك تريد حذف %n حساب؟ سيتم أيضًا حذف جميع نتائج القياس المحفوظة في هذا الحساب!</numerusform>
            <numerusform>هل أنت متأكد من أنك تريد حذف %n حساب؟ سيتم أيضًا حذف جميع نتائج القياس المحفوظة في هذين الحسابين!</numerusform>
            <numerusform>هل أنت متأكد من أنك تريد حذف %n حسابات؟ سيتم أيضًا حذف جميع نتائج القياس المحفوظة في هذه الحسابات!</numerusform>
            <numerusform>هل أنت متأكد من أنك تريد حذف %n حسابًا؟ سيتم أيضًا حذف جميع نتائج القياس المحفوظة في هذه الحسابات!</numerusform>
            <numerusform>هل أنت متأكد من أنك تريد حذف %n حساب؟ سيتم أيضًا حذف جميع نتائج القياس المحفوظة في هذه الحسابات!</numerusform>
        </translation>
    </message>
    <message id="brivapp_text_delacc">
        <source>Delete Accounts</source>
        <translation>حذف الحسابات</translation>
    </message>
    <message id="brivapp_measurements_delete_dialog_body" numerus="yes">
        <source>Are you sure you want to delete %n measurement results?</source>
        <translation>
            <numerusform>هل أنت متأكد من أنك تريد حذف %n نتيجة قياس؟</numerusform>
            <numerusform>هل أنت متأكد من أنك تريد حذف %n نتيجة قياس؟</numerusform>
            <numerusform>هل أنت متأكد من أنك تريد حذف %n نتيجة قياس؟</numerusform>
            <numerusform>هل أنت متأكد من أنك تريد حذف %n نتائج قياس؟</numerusform>
            <numerusform>هل أنت متأكد من أنك تريد حذف %n نتيجة قياس؟</numerusform>
            <numerusform>هل أنت متأكد من أنك تريد حذف %n نتيجة قياس؟</numerusform>
        </translation>
    </message>
    <message id="brivapp_text_clearacc">
        <source>Clear Accounts</source>
        <translation>مسح قياسات الحسابات</translation>
    </message>
    <message id="brivapp_pdf_report_saved_title">
        <source>PDF Saved</source>
        <translation>تم حفظ PDF</translation>
    </message>
    <message id="brivapp_pdf_report_saved_body">
        <source>PDF saved. Open file now?</source>
        <translation>تم حفظ ملف PDF. هل تريد فتح الملف الآن؟</translation>
    </message>
    <message id="desktop_sw_xlsx_export_fdiag_title">
        <source>Export to XLSX</source>
        <translation>تصدير إلى XLSX</translation>
    </message>
    <message id="desktop_sw_xlsx_saved_body">
        <source>Data exported as XLSX file: %a</source>
        <translation>تم تصدير البيانات كملف XLSX: %a</translation>
    </message>
    <message id="desktop_sw_xlsx_saved_title">
        <source>Data exported</source>
        <translation>تم تصدير البيانات</translation>
    </message>
    <message id="desktop_ui_write_vexamet_error_title">
        <source>Not connected</source>
        <translation>غير متصل</translation>
    </message>
    <message id="desktop_ui_write_vexamet_error_text">
        <source>This feature is only available when connected to a Vexamet device.</source>
        <translation>هذه الميزة متاحة فقط عند الاتصال بجهاز Vexamet.</translation>
    </message>
    <message id="desktop_ui_write_vexamet_toomany_title">
        <source>Too many accounts</source>
        <translation>عدد الحسابات كبير جدًا</translation>
    </message>
    <message id="desktop_ui_write_vexamet_toomany_text">
        <source>Please select no more than 20 accounts.</source>
        <translation>يُرجى تحديد 20 حسابًا كحد أقصى.</translation>
    </message>
    <message id="desktop_ui_write_vexamet_ok_title">
        <source>Accounts exported</source>
        <translation>تم تصدير الحسابات</translation>
    </message>
    <message id="desktop_ui_write_vexamet_ok_text">
        <source>The selected accounts have been written to the Vexamet.</source>
        <translation>تمت كتابة الحسابات المحددة إلى جهاز Vexamet.</translation>
    </message>
    <message id="brivapp_fragment_active_chlorine_title">
        <source>Active Chlorine</source>
        <translation>الكلور النشط</translation>
    </message>
    <message id="brivapp_calc_acl_fcl_value">
        <source>Free Chlorine</source>
        <translation>الكلور الحر</translation>
    </message>
    <message id="brivapp_calc_acl_ph_value">
        <source>pH Value</source>
        <translation>قيمة pH</translation>
    </message>
    <message id="brivapp_calc_acl_cya_value">
        <source>Cyanuric Acid</source>
        <translation>حمض السيانوريك</translation>
    </message>
    <message id="brivapp_calc_acl_acl_value_result">
        <source>Active Chlorine</source>
        <translation>الكلور النشط</translation>
    </message>
    <message id="brivapp_calc_acl_footnote">
        <source>Calculations are done for samples at 25°C / 77°F. Accuracy is +- 10%.</source>
        <translation>تُجرى الحسابات لعينات عند 25°C / 77°F. الدقة +- 10%.</translation>
    </message>
    <message id="brivapp_calc_acl_descriptor">
        <source>Active chlorine is the part of the free chlorine that is present as hypochlorous acid (HOCl) and is not bound to cyanuric acid. It is what actually disinfects the water: a higher pH and more cyanuric acid leave less of the free chlorine active. Values from 0.05 to 3.0 ppm are the usual range for pool water.</source>
        <translation>الكلور النشط هو جزء الكلور الحر الموجود على هيئة حمض الهيبوكلوروز (HOCl) وغير المرتبط بحمض السيانوريك. وهو ما يطهّر الماء فعليًا: فكلما ارتفعت قيمة pH وزاد حمض السيانوريك، قلّ الجزء النشط من الكلور الحر. القيم من 0.05 إلى 3.0 ppm هي النطاق المعتاد لمياه المسابح.</translation>
    </message>
    <message id="desktop_sw_ble_connect_title">
        <source>Connect Photometer</source>
        <translation>توصيل الفوتومتر</translation>
    </message>
    <message id="brivapp_text_adapt_offl">
        <source>Adapter offline</source>
        <translation>المحوّل غير متصل</translation>
    </message>
    <message id="brivapp_text_switch_on_bt">
        <source>Please switch on your Bluetooth adapter and push the scan button</source>
        <translation>يُرجى تشغيل محوّل Bluetooth ثم الضغط على زر البحث</translation>
    </message>
    <message id="desktop_ui_fragscan_scanning_dotdotdot">
        <source>Scanning...</source>
        <translation>جارٍ البحث...</translation>
    </message>
    <message id="brivapp_err_ble">
        <source>BLE Error</source>
        <translation>خطأ BLE</translation>
    </message>
    <message id="desktop_vexamet_update_required_title">
        <source>Update required</source>
        <translation>التحديث مطلوب</translation>
    </message>
    <message id="desktop_vexamet_update_required_text">
        <source>Your Vexamet device is in bootloader mode and requires an update. Update now?</source>
        <translation>جهاز Vexamet الخاص بك في وضع محمّل الإقلاع ويحتاج إلى تحديث. هل تريد التحديث الآن؟</translation>
    </message>
    <message id="brivapp_fragment_chemistry_title">
        <source>Chemistry</source>
        <translation>الكيمياء</translation>
    </message>
    <message id="brivapp_chemistry_parameter_calculators">
        <source>Calculators</source>
        <translation>الحاسبات</translation>
    </message>
    <message id="brivapp_chemistry_rsilsi_button">
        <source>RSI/LSI Index</source>
        <translation>مؤشر RSI/LSI</translation>
    </message>
    <message id="brivapp_chemistry_active_chlorine_button">
        <source>Active Chlorine</source>
        <translation>الكلور النشط</translation>
    </message>
    <message id="brivapp_wtp_list_title">
        <source>Water Treatment Products</source>
        <translation>منتجات معالجة المياه</translation>
    </message>
    <message id="brivapp_chemistry_ideal_ranges_button">
        <source>Ideal Ranges</source>
        <translation>النطاقات المثالية</translation>
    </message>
    <message id="brivapp_frag_idealranges_title">
        <source>Ideal Ranges</source>
        <translation>النطاقات المثالية</translation>
    </message>
    <message id="desktop_ui_fragment_welcome_software_version">
        <source>Software version: </source>
        <translation>إصدار البرنامج: </translation>
    </message>
    <message id="desktop_ui_fragment_welcome_database_version">
        <source>Database version:</source>
        <translation>إصدار قاعدة البيانات:</translation>
    </message>
    <message id="desktop_sw_fraginit_starting_dotdotdot">
        <source>Starting Application...</source>
        <translation>جارٍ بدء التطبيق...</translation>
    </message>
    <message id="desktop_sw_fraginit_import_failed">
        <source>The older database could not be imported.</source>
        <translation>تعذّر استيراد قاعدة البيانات القديمة.</translation>
    </message>
    <message id="desktop_sw_fraginit_skipped_time_missing">
        <source>without a time: %1</source>
        <translation>بدون وقت: %1</translation>
    </message>
    <message id="desktop_sw_fraginit_skipped_time_integer">
        <source>with a number where the time belongs: %1</source>
        <translation>برقم في موضع الوقت: %1</translation>
    </message>
    <message id="desktop_sw_fraginit_skipped_time_unreadable">
        <source>with a time that cannot be read: %1</source>
        <translation>بوقت لا يمكن قراءته: %1</translation>
    </message>
    <message id="desktop_sw_fraginit_skipped_time_impossible">
        <source>with a date or time that does not exist: %1</source>
        <translation>بتاريخ أو وقت غير موجود: %1</translation>
    </message>
    <message id="desktop_sw_fraginit_skipped_reference_missing">
        <source>whose account, parameter or method is missing: %1</source>
        <translation>ينقصها الحساب أو المعامل أو الطريقة: %1</translation>
    </message>
    <message id="desktop_sw_fraginit_skipped" numerus="yes">
        <source>%n measurements of the older database were not imported:</source>
        <translation>
            <numerusform>لم يتم استيراد %n قياس من قاعدة البيانات القديمة:</numerusform>
            <numerusform>لم يتم استيراد %n قياس من قاعدة البيانات القديمة:</numerusform>
            <numerusform>لم يتم استيراد %n قياس من قاعدة البيانات القديمة:</numerusform>
            <numerusform>لم يتم استيراد %n قياسات من قاعدة البيانات القديمة:</numerusform>
            <numerusform>لم يتم استيراد %n قياسًا من قاعدة البيانات القديمة:</numerusform>
            <numerusform>لم يتم استيراد %n قياس من قاعدة البيانات القديمة:</numerusform>
        </translation>
    </message>
    <message id="brivapp_mainmenu_accounts">
        <source>Accounts</source>
        <translation>الحسابات</translation>
    </message>
    <message id="corbinel_mainmenu_newmeasurement">
        <source>New Measurement</source>
        <translation>قياس جديد</translation>
    </message>
    <message id="corbinel_mainmenu_cloud">
        <source>Cloud Service</source>
        <translation>الخدمة السحابية</translation>
    </message>
    <message id="corbinel_mainmenu_connect_device">
        <source>Connect Photometer</source>
        <translation>توصيل الفوتومتر</translation>
    </message>
    <message id="brivapp_mainmenu_your_device">
        <source>Your Device</source>
        <translation>جهازك</translation>
    </message>
    <message id="brivapp_mainmenu_chemistry">
        <source>Chemistry</source>
        <translation>الكيمياء</translation>
    </message>
    <message id="brivapp_mainmenu_settings">
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message id="brivapp_mainmenu_support">
        <source>Support</source>
        <translation>الدعم</translation>
    </message>
    <message id="desktop_ui_revisions_title">
        <source>Edit History</source>
        <translation>سجل التعديلات</translation>
    </message>
    <message id="brivapp_fragment_measfilter_title">
        <source>Set Filter</source>
        <translation>ضبط التصفية</translation>
    </message>
    <message id="brivapp_measfilter_is_active">
        <source>Filter Active</source>
        <translation>التصفية نشطة</translation>
    </message>
    <message id="brivapp_measfilter_by_range">
        <source>Filter Under/Overrange</source>
        <translation>تصفية القيم خارج النطاق</translation>
    </message>
    <message id="brivapp_measfilter_by_time_recent">
        <source>Filter by time</source>
        <translation>التصفية حسب الوقت</translation>
    </message>
    <message id="brivapp_measfilter_by_time_span">
        <source>Filter by timespan</source>
        <translation>التصفية حسب الفترة</translation>
    </message>
    <message id="brivapp_measfilter_by_parameter">
        <source>Filter by parameter</source>
        <translation>التصفية حسب المعامل</translation>
    </message>
    <message id="brivapp_measfilter_recent_last_week">
        <source>Last Week</source>
        <translation>الأسبوع الماضي</translation>
    </message>
    <message id="brivapp_measfilter_recent_last_month">
        <source>Last Month</source>
        <translation>الشهر الماضي</translation>
    </message>
    <message id="brivapp_measfilter_recent_last_year">
        <source>Last Year</source>
        <translation>السنة الماضية</translation>
    </message>
    <message id="brivapp_measfilter_date_select_begin">
        <source>Start Date:</source>
        <translation>تاريخ البدء:</translation>
    </message>
    <message id="brivapp_measfilter_date_select_end">
        <source>End Date:</source>
        <translation>تاريخ الانتهاء:</translation>
    </message>
    <message id="brivapp_measfilter_date_error_range_title">
        <source>Invalid Timeframe!</source>
        <translation>فترة زمنية غير صالحة!</translation>
    </message>
    <message id="brivapp_measfilter_date_error_range_body">
        <source>The start date must be earlier than the end date.</source>
        <translation>يجب أن يكون تاريخ البدء قبل تاريخ الانتهاء.</translation>
    </message>
    <message id="brivapp_fragment_account_details_title">
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
    <message id="desktop_ui_measurement_scenario">
        <source>Method</source>
        <translation>الطريقة</translation>
    </message>
    <message id="desktop_ui_measurement_parameter">
        <source>Parameter</source>
        <translation>المعامل</translation>
    </message>
    <message id="desktop_ui_measurement_valid_range">
        <source>Test Range</source>
        <translation>نطاق القياس</translation>
    </message>
    <message id="desktop_ui_measurement_user_range">
        <source>Ideal Range</source>
        <translation>النطاق المثالي</translation>
    </message>
    <message id="desktop_ui_measurement_result_value">
        <source>Result Value</source>
        <translation>قيمة النتيجة</translation>
    </message>
    <message id="desktop_ui_measurement_result_status">
        <source>Result Status</source>
        <translation>حالة النتيجة</translation>
    </message>
    <message id="desktop_ui_measurement_time_taken">
        <source>Time Taken</source>
        <translation>وقت القياس</translation>
    </message>
    <message id="desktop_ui_measurement_device_serial">
        <source>Device S/N</source>
        <translation>S/N الجهاز</translation>
    </message>
    <message id="desktop_ui_measurement_time_changed">
        <source>Last changed</source>
        <translation>آخر تعديل</translation>
    </message>
    <message id="desktop_ui_measurement_comment">
        <source>Comment</source>
        <translation>تعليق</translation>
    </message>
    <message id="desktop_ui_result_edit_result">
        <source>Edit result</source>
        <translation>تعديل النتيجة</translation>
    </message>
    <message id="brivapp_measure_comment_title">
        <source>Comment</source>
        <translation>تعليق</translation>
    </message>
    <message id="desktop_ui_result_dosage_recommendation">
        <source>Dosage recommendation</source>
        <translation>توصية الجرعة</translation>
    </message>
    <message id="brivapp_idealranges_activeset">
        <source>Set Ideal Ranges</source>
        <translation>ضبط النطاقات المثالية</translation>
    </message>
    <message id="desktop_ui_result_idealrange_not_set">
        <source>not set</source>
        <translation>غير محدد</translation>
    </message>
    <message id="brivapp_dialog_enter_new_value">
        <source>Enter new Value</source>
        <translation>أدخل قيمة جديدة</translation>
    </message>
    <message id="brivapp_enter_ideal_min_title">
        <source>Ideal Range MIN</source>
        <translation>الحد الأدنى للنطاق المثالي</translation>
    </message>
    <message id="brivapp_enter_ideal_min_body">
        <source>Enter new ideal minimum Value</source>
        <translation>أدخل الحد الأدنى المثالي الجديد</translation>
    </message>
    <message id="brivapp_enter_ideal_max_title">
        <source>Ideal Range MAX</source>
        <translation>الحد الأقصى للنطاق المثالي</translation>
    </message>
    <message id="brivapp_enter_ideal_max_body">
        <source>Enter new ideal maximum Value</source>
        <translation>أدخل الحد الأقصى المثالي الجديد</translation>
    </message>
    <message id="brivapp_editvalue_title">
        <source>Edit value</source>
        <translation>تعديل القيمة</translation>
    </message>
    <message id="brivapp_edotvalue_body">
        <source>Enter new value</source>
        <translation>أدخل قيمة جديدة</translation>
    </message>
    <message id="brivapp_measure_comment_body">
        <source>Enter new comment text</source>
        <translation>أدخل نص التعليق الجديد</translation>
    </message>
    <message id="desktop_ui_dsr_error_range_title">
        <source>Value out of range</source>
        <translation>القيمة خارج النطاق</translation>
    </message>
    <message id="desktop_ui_dsr_error_range_body">
        <source>Cannot give a dosage recommendation for result values out of range.</source>
        <translation>لا يمكن تقديم توصية جرعة لقيم نتائج خارج النطاق.</translation>
    </message>
    <message id="desktop_ui_dsr_error_nopool_title">
        <source>No water-source</source>
        <translation>لا يوجد مصدر مياه</translation>
    </message>
    <message id="desktop_ui_dsr_error_nopool_body">
        <source>No water-source set up for this account.</source>
        <translation>لم يتم إعداد مصدر مياه لهذا الحساب.</translation>
    </message>
    <message id="brivapp_measurement_dsr_target_value_title">
        <source>Dosage Recommandation</source>
        <translation>توصية الجرعة</translation>
    </message>
    <message id="brivapp_measurement_dsr_target_value_text">
        <source>Enter desired value:</source>
        <translation>أدخل القيمة المطلوبة:</translation>
    </message>
    <message id="desktop_ui_dsr_none_found_body">
        <source>No chemicals found to %a this parameter. Navigate to Chemicals to create one.</source>
        <translation>لم يتم العثور على منتجات من أجل %a هذا المعامل. انتقل إلى منتجات معالجة المياه لإنشاء منتج.</translation>
    </message>
    <message id="desktop_ui_dsr_none_found_title">
        <source>No chemicals found</source>
        <translation>لم يتم العثور على منتجات</translation>
    </message>
    <message id="desktop_sw_fragmeasurements_details">
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
    <message id="corbinel_measures_tab_title_measurements">
        <source>Measurements</source>
        <translation>القياسات</translation>
    </message>
    <message id="corbinel_measures_tab_title_details">
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
    <message id="desktop_ui_measurements_saved">
        <source>Measurements saved:</source>
        <translation>القياسات المحفوظة:</translation>
    </message>
    <message id="desktop_ui_measurements_activity">
        <source>Activity:</source>
        <translation>آخر نشاط:</translation>
    </message>
    <message id="brivapp_measures_filter_active_notice">
        <source>Filter is active!</source>
        <translation>التصفية نشطة!</translation>
    </message>
    <message id="brivapp_measures_delete_all_body" numerus="yes">
        <source>Are you sure you want to delete %n measurement(s)?</source>
        <translation>
            <numerusform>هل أنت متأكد من أنك تريد حذف %n قياس؟</numerusform>
            <numerusform>هل أنت متأكد من أنك تريد حذف %n قياس؟</numerusform>
            <numerusform>هل أنت متأكد من أنك تريد حذف %n قياس؟</numerusform>
            <numerusform>هل أنت متأكد من أنك تريد حذف %n قياسات؟</numerusform>
            <numerusform>هل أنت متأكد من أنك تريد حذف %n قياسًا؟</numerusform>
            <numerusform>هل أنت متأكد من أنك تريد حذف %n قياس؟</numerusform>
        </translation>
    </message>
    <message id="brivapp_measures_delete_question_title">
        <source>Delete Measurements</source>
        <translation>حذف القياسات</translation>
    </message>
    <message id="brivapp_measures_delete_all_question_body">
        <source>Are you sure you want to delete all measurements of this account?</source>
        <translation>هل أنت متأكد من أنك تريد حذف جميع قياسات هذا الحساب؟</translation>
    </message>
    <message id="brivapp_measures_delete_account_title">
        <source>Delete Account</source>
        <translation>حذف الحساب</translation>
    </message>
    <message id="brivapp_measures_delete_account_body">
        <source>Are you sure you want to delete this account?</source>
        <translation>هل أنت متأكد من أنك تريد حذف هذا الحساب؟</translation>
    </message>
    <message id="brivapp_manual_select_parameter_title">
        <source>Select Parameter</source>
        <translation>تحديد المعامل</translation>
    </message>
    <message id="brivapp_newresult_setvalue_title">
        <source>Select Value</source>
        <translation>تحديد القيمة</translation>
    </message>
    <message id="brivapp_newresult_setvalue_body">
        <source>Set Value</source>
        <translation>ضبط القيمة</translation>
    </message>
    <message id="corbinel_fragment_newmeasurement_ribbon">
        <source>New Measurement</source>
        <translation>قياس جديد</translation>
    </message>
    <message id="corbinel_account_measures_move">
        <source>Move Measurements</source>
        <translation>نقل القياسات</translation>
    </message>
    <message id="corbinel_account_measures_delete">
        <source>Delete Measurements</source>
        <translation>حذف القياسات</translation>
    </message>
    <message id="corbinel_account_detail_delete">
        <source>Delete Account</source>
        <translation>حذف الحساب</translation>
    </message>
    <message id="desktop_sw_manual_result_title">
        <source>Manual Result</source>
        <translation>نتيجة يدوية</translation>
    </message>
    <message id="corbinel_fragment_newmeasurement_title">
        <source>New Measurement</source>
        <translation>قياس جديد</translation>
    </message>
    <message id="desktop_sw_newmeasure_remotecontrol">
        <source>Remote Control</source>
        <translation>التحكم عن بُعد</translation>
    </message>
    <message id="desktop_sw_newmeasure_manualresult">
        <source>Add Result</source>
        <translation>إضافة نتيجة</translation>
    </message>
    <message id="desktop_sw_newmeasure_sel_account">
        <source>Selected Account:</source>
        <translation>الحساب المحدد:</translation>
    </message>
    <message id="desktop_sw_newmeasure_sel_method">
        <source>Selected Method:</source>
        <translation>الطريقة المحددة:</translation>
    </message>
    <message id="desktop_sw_newmeasure_req_reagents">
        <source>Required Reagents:</source>
        <translation>الكواشف المطلوبة:</translation>
    </message>
    <message id="desktop_sw_newmeasure_sel_parameter">
        <source>Selected Parameter:</source>
        <translation>المعامل المحدد:</translation>
    </message>
    <message id="desktop_sw_newmeasure_sel_testrange">
        <source>Test Range:</source>
        <translation>نطاق القياس:</translation>
    </message>
    <message id="desktop_ui_idealrange_setmin">
        <source>Set Ideal Minimum</source>
        <translation>ضبط الحد الأدنى المثالي</translation>
    </message>
    <message id="desktop_ui_idealrange_setmax">
        <source>Set Ideal Maximum</source>
        <translation>ضبط الحد الأقصى المثالي</translation>
    </message>
    <message id="desktop_sw_vexamet_remote_notconnected_title">
        <source>Not Connected</source>
        <translation>غير متصل</translation>
    </message>
    <message id="desktop_sw_vexamet_remote_notconnected_text">
        <source>Not connected to a Vexamet device or Vexamet not ready.</source>
        <translation>غير متصل بجهاز Vexamet أو أن Vexamet غير جاهز.</translation>
    </message>
    <message id="desktop_sw_manual_new_result_text">
        <source>Insert a new result with the chosen value</source>
        <translation>إدخال نتيجة جديدة بالقيمة المختارة</translation>
    </message>
    <message id="desktop_sw_manual_result_text">
        <source>New result added.</source>
        <translation>تمت إضافة نتيجة جديدة.</translation>
    </message>
    <message id="desktop_ui_fragment_parameters">
        <source>Parameters</source>
        <translation>المعاملات</translation>
    </message>
    <message id="brivapp_calc_rsi_descriptor_new">
        <source>Langelier Saturation Index (LSI)
More information on these values are available on our website at %a</source>
        <translation>مؤشر تشبع لانجلير (LSI)
تتوفر معلومات إضافية حول هذه القيم على موقعنا الإلكتروني %a</translation>
    </message>
    <message id="brivapp_fragment_rsilsi_title">
        <source>Index Calculation</source>
        <translation>حساب المؤشر</translation>
    </message>
    <message id="desktop_ui_toolbox_rsipsi_temperature_C">
        <source>Temperature (°C)</source>
        <translation>درجة الحرارة (°C)</translation>
    </message>
    <message id="desktop_ui_toolbox_rsipsi_phvalue">
        <source>pH Value</source>
        <translation>قيمة pH</translation>
    </message>
    <message id="desktop_ui_toolbox_rsipsi_alkalinity">
        <source>Alkalinity (CaCO3 ppm)</source>
        <translation>القلوية (CaCO3 ppm)</translation>
    </message>
    <message id="desktop_ui_toolbox_rsipsi_hardness">
        <source>Hardness (Ca2+ ppm)</source>
        <translation>العسر (Ca2+ ppm)</translation>
    </message>
    <message id="desktop_ui_toolbox_rsipsi_tdsolids">
        <source>Total dissolved solids</source>
        <translation>إجمالي المواد الصلبة الذائبة</translation>
    </message>
    <message id="brivapp_calc_rsi_phs_result_label">
        <source>pHs Value</source>
        <translation>قيمة pHs</translation>
    </message>
    <message id="brivapp_calc_rsi_lsi_result_label">
        <source>Langelier Saturation Index</source>
        <translation>مؤشر تشبع لانجلير</translation>
    </message>
    <message id="brivapp_calc_rsi_rsi_result_label">
        <source>Ryznar Stability Index</source>
        <translation>مؤشر استقرار ريزنار</translation>
    </message>
    <message id="desktop_sw_fragment_accountselect_title">
        <source>Select Account</source>
        <translation>تحديد الحساب</translation>
    </message>
    <message id="corbinel_fragment_datetime_title">
        <source>Date and Time</source>
        <translation>التاريخ والوقت</translation>
    </message>
    <message id="desktop_sw_select_method_title">
        <source>Select Method</source>
        <translation>تحديد الطريقة</translation>
    </message>
    <message id="desktop_ui_mainmenu_setup">
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message id="shell_screen_not_available">
        <source>This screen is not available in this version.</source>
        <translation>هذه الشاشة غير متاحة في هذا الإصدار.</translation>
    </message>
    <message id="brivapp_frag_support_title">
        <source>Support</source>
        <translation>الدعم</translation>
    </message>
    <message id="desktop_ui_support_manuals_vx">
        <source>Vexamet User Manuals</source>
        <translation>أدلة مستخدم Vexamet</translation>
    </message>
    <message id="desktop_ui_support_manuals_brivola">
        <source>Brivola User Manuals</source>
        <translation>أدلة مستخدم Brivola</translation>
    </message>
    <message id="desktop_ui_support_manuals_morlent">
        <source>Morlent Pro User Manual</source>
        <translation>دليل مستخدم Morlent Pro</translation>
    </message>
    <message id="desktop_ui_support_manuals_vx_head">
        <source>Vexamet Web</source>
        <translation>Vexamet على الويب</translation>
    </message>
    <message id="desktop_ui_support_manuals_vx_btn">
        <source>Vexamet Website</source>
        <translation>موقع Vexamet</translation>
    </message>
    <message id="desktop_ui_support_manuals_pool_head">
        <source>Brivola Web</source>
        <translation>Brivola على الويب</translation>
    </message>
    <message id="desktop_ui_support_manuals_brivola_btn">
        <source>Brivola Website</source>
        <translation>موقع Brivola</translation>
    </message>
    <message id="desktop_ui_support_manual_brivola_faqbtn">
        <source>Brivola FAQ</source>
        <translation>الأسئلة الشائعة لـ Brivola</translation>
    </message>
    <message id="desktop_ui_support_manuals_morlent_head">
        <source>Morlent Pro Web</source>
        <translation>Morlent Pro على الويب</translation>
    </message>
    <message id="desktop_ui_support_manuals_morlent_btn">
        <source>Morlent Pro Website</source>
        <translation>موقع Morlent Pro</translation>
    </message>
    <message id="desktop_ui_support_manuals_yt_head">
        <source>Youtube Channels</source>
        <translation>قنوات YouTube</translation>
    </message>
    <message id="desktop_ui_support_manuals_yt_vexamet">
        <source>Vexamet Channel</source>
        <translation>قناة Vexamet</translation>
    </message>
    <message id="desktop_ui_support_manuals_yt_brivola">
        <source>Brivola Channel</source>
        <translation>قناة Brivola</translation>
    </message>
    <message id="desktop_ui_support_manuals_yt_morlent">
        <source>Morlent Channel</source>
        <translation>قناة Morlent</translation>
    </message>
    <message id="desktop_ui_swupdate_downloading">
        <source>Downloading Update...</source>
        <translation>جارٍ تنزيل التحديث...</translation>
    </message>
    <message id="vexamet_info_fragmenttitle">
        <source>Your Vexamet</source>
        <translation>جهاز Vexamet الخاص بك</translation>
    </message>
    <message id="desktop_sw_vxinfo_dotmenu_syncdata">
        <source>Synchronize Data</source>
        <translation>مزامنة البيانات</translation>
    </message>
    <message id="desktop_sw_vxinfo_dotmenu_setdevname">
        <source> Set device name</source>
        <translation> ضبط اسم الجهاز</translation>
    </message>
    <message id="desktop_sw_vxinfo_dotmenu_calibrate">
        <source>Calibration</source>
        <translation>المعايرة</translation>
    </message>
    <message id="desktop_sw_vxinfo_dotmenu_devupdate">
        <source>Device Update</source>
        <translation>تحديث الجهاز</translation>
    </message>
    <message id="desktop_sw_vxinfo_dotmenu_clearmeasures">
        <source>Clear Measurements</source>
        <translation>مسح القياسات</translation>
    </message>
    <message id="desktop_sw_vxinfo_dotmenu_disconnectdev">
        <source>Disconnect</source>
        <translation>قطع الاتصال</translation>
    </message>
    <message id="desktop_sw_vxinfo_form_overview_title">
        <source>Overview</source>
        <translation>نظرة عامة</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_devname">
        <source>Device Name</source>
        <translation>اسم الجهاز</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_devmac">
        <source>MAC Address</source>
        <translation>عنوان MAC</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_devbattery">
        <source>Battery Status</source>
        <translation>حالة البطارية</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_dev_accounts">
        <source>Accounts</source>
        <translation>الحسابات</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_dev_measures">
        <source>Measurements</source>
        <translation>القياسات</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_dev_serial_number">
        <source>Serial Number</source>
        <translation>الرقم التسلسلي</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_dev_fw_version">
        <source>Firmware Version</source>
        <translation>إصدار البرنامج الثابت</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_dev_fw_version_available">
        <source>Available Update</source>
        <translation>تحديث متاح</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_dev_db_version">
        <source>Database Version</source>
        <translation>إصدار قاعدة البيانات</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_dev_db_version_available">
        <source>Available Update</source>
        <translation>تحديث متاح</translation>
    </message>
    <message id="desktop_sw_vxinfo_tab_overview_title">
        <source>Overview</source>
        <translation>نظرة عامة</translation>
    </message>
    <message id="desktop_ui_vexamet_name_changed_title">
        <source>Name changed</source>
        <translation>تم تغيير الاسم</translation>
    </message>
    <message id="desktop_ui_vexamet_name_changed_body">
        <source>The Vexamet was renamed to: %a</source>
        <translation>تمت إعادة تسمية Vexamet إلى: %a</translation>
    </message>
    <message id="corbinel_import_data_vexamet_title">
        <source>Import Measurement Data</source>
        <translation>استيراد بيانات القياس</translation>
    </message>
    <message id="corbinel_import_data_vexamet_body_1" numerus="yes">
        <source>Import %n new accounts and %b new measurements?</source>
        <translation>
            <numerusform>هل تريد استيراد %n حساب جديد وقياسات جديدة عددها %b؟</numerusform>
            <numerusform>هل تريد استيراد %n حساب جديد وقياسات جديدة عددها %b؟</numerusform>
            <numerusform>هل تريد استيراد %n حساب جديد وقياسات جديدة عددها %b؟</numerusform>
            <numerusform>هل تريد استيراد %n حسابات جديدة وقياسات جديدة عددها %b؟</numerusform>
            <numerusform>هل تريد استيراد %n حسابًا جديدًا وقياسات جديدة عددها %b؟</numerusform>
            <numerusform>هل تريد استيراد %n حساب جديد وقياسات جديدة عددها %b؟</numerusform>
        </translation>
    </message>
    <message id="corbinel_import_data_vexamet_body_2" numerus="yes">
        <source>Import %n new measurements?</source>
        <translation>
            <numerusform>هل تريد استيراد %n قياس جديد؟</numerusform>
            <numerusform>هل تريد استيراد %n قياس جديد؟</numerusform>
            <numerusform>هل تريد استيراد %n قياس جديد؟</numerusform>
            <numerusform>هل تريد استيراد %n قياسات جديدة؟</numerusform>
            <numerusform>هل تريد استيراد %n قياسًا جديدًا؟</numerusform>
            <numerusform>هل تريد استيراد %n قياس جديد؟</numerusform>
        </translation>
    </message>
    <message id="corbinel_import_data_vexamet_body_3">
        <source>Delete imported data from the Vexamet?</source>
        <translation>هل تريد حذف البيانات المستوردة من Vexamet؟</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_import_cleardata_title">
        <source>Import data</source>
        <translation>استيراد البيانات</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_import_cleardata_text">
        <source>Clear data from the Vexamet after importing?</source>
        <translation>هل تريد مسح البيانات من Vexamet بعد الاستيراد؟</translation>
    </message>
    <message id="desktop_sw_vxinfo_rename_title">
        <source>Enter a new Name</source>
        <translation>أدخل اسمًا جديدًا</translation>
    </message>
    <message id="desktop_sw_vxinfo_rename_text">
        <source>Enter a new name for your Vexamet.</source>
        <translation>أدخل اسمًا جديدًا لجهاز Vexamet الخاص بك.</translation>
    </message>
    <message id="desktop_sw_vxinfo_rename_error_title">
        <source>Device Rename Error</source>
        <translation>خطأ في إعادة تسمية الجهاز</translation>
    </message>
    <message id="desktop_sw_vxinfo_rename_error_text">
        <source>Given name too long! Enter 24 characters or less.

</source>
        <translation>الاسم المُدخل طويل جدًا! أدخل 24 حرفًا أو أقل.

</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_update_already_done_dlg_title">
        <source>Already up to date</source>
        <translation>محدّث بالفعل</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_update_already_done_dlg_text">
        <source>Your Vexamet device already has the latest updates installed!</source>
        <translation>جهاز Vexamet الخاص بك مثبّت عليه أحدث التحديثات بالفعل!</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_update_dlg_title">
        <source>Update Vexamet</source>
        <translation>تحديث Vexamet</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_update_dlg_text">
        <source>Make sure the Vexamets batteries are charged or the A/C connector is plugged in. Update now?</source>
        <translation>تأكد من أن بطاريات Vexamet مشحونة أو أن محوّل التيار المتردد موصول. هل تريد التحديث الآن؟</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_clear_meas_dlg_title">
        <source>Clear all measurements</source>
        <translation>مسح جميع القياسات</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_clear_meas_dlg_text">
        <source>Delete all saved measurements from the Vexamet?</source>
        <translation>هل تريد حذف جميع القياسات المحفوظة من Vexamet؟</translation>
    </message>
    <message id="brivapp_fragment_wtp_detail_title">
        <source>Details</source>
        <translation>التفاصيل</translation>
    </message>
    <message id="desktop_ui_wtpdialog_name_placeholder">
        <source>my chemical</source>
        <translation>منتجي الكيميائي</translation>
    </message>
    <message id="desktop_ui_wtpdialog_group">
        <source>Group</source>
        <translation>المجموعة</translation>
    </message>
    <message id="desktop_ui_wtpdialog_name">
        <source>Chemical Name</source>
        <translation>اسم المادة الكيميائية</translation>
    </message>
    <message id="desktop_ui_wtpdialog_effect">
        <source>Effect</source>
        <translation>التأثير</translation>
    </message>
    <message id="desktop_ui_wtpdialog_type">
        <source>Type</source>
        <translation>النوع</translation>
    </message>
    <message id="desktop_ui_wtpdialog_amount">
        <source>Amount</source>
        <translation>الكمية</translation>
    </message>
    <message id="desktop_ui_wtpdialog_unit">
        <source>Unit</source>
        <translation>الوحدة</translation>
    </message>
    <message id="desktop_ui_wtpdialog_eff_volume">
        <source>Effected water volume</source>
        <translation>حجم المياه المعالجة</translation>
    </message>
    <message id="desktop_ui_wtpdialog_eff_volume_unit">
        <source>Water volume unit</source>
        <translation>وحدة حجم المياه</translation>
    </message>
    <message id="desktop_ui_wtpdialog_btn_save">
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message id="desktop_ui_wtpdialog_result_text">
        <source>%amount %userunit change the parameter by:</source>
        <translation>%amount %userunit تغيّر المعامل بمقدار:</translation>
    </message>
    <message id="desktop_ui_wtpdialog_btn_cancel">
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message id="desktop_ui_wtpdialog_title_edit">
        <source>Edit water treatment chemicals</source>
        <translation>تعديل منتج معالجة المياه</translation>
    </message>
    <message id="desktop_ui_wtpdialog_btn_close">
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message id="desktop_ui_wtpdialog_title_new">
        <source>Add water treatment chemicals</source>
        <translation>إضافة منتج معالجة المياه</translation>
    </message>
    <message id="desktop_ui_wtpdialog_field_invalid_title">
        <source>Field invalid</source>
        <translation>حقل غير صالح</translation>
    </message>
    <message id="desktop_ui_wtpdialog_field_invalid_body">
        <source>The chemical name must not be empty.</source>
        <translation>يجب ألا يكون اسم المادة الكيميائية فارغًا.</translation>
    </message>
    <message id="desktop_ui_wtpdialog_close_changed_title">
        <source>Unsaved changes</source>
        <translation>تغييرات غير محفوظة</translation>
    </message>
    <message id="desktop_ui_wtpdialog_close_changed_body">
        <source>You have unsaved changes, are you sure you want to close without saving?</source>
        <translation>لديك تغييرات غير محفوظة، هل أنت متأكد من أنك تريد الإغلاق دون حفظ؟</translation>
    </message>
    <message id="desktop_ui_wtp_delete_title">
        <source>Delete product</source>
        <translation>حذف المنتج</translation>
    </message>
    <message id="desktop_ui_wtp_delete_text">
        <source>Delete this item?</source>
        <translation>هل تريد حذف هذا العنصر؟</translation>
    </message>
    <message id="brivapp_chemistry_wtp_header">
        <source>Custom Products</source>
        <translation>المنتجات المخصصة</translation>
    </message>
    <message id="screen_name_init">
        <source>Start</source>
        <translation>البدء</translation>
    </message>
    <message id="screen_name_mainmenu">
        <source>Main menu</source>
        <translation>القائمة الرئيسية</translation>
    </message>
    <message id="screen_name_newmeasurement">
        <source>New measurement</source>
        <translation>قياس جديد</translation>
    </message>
    <message id="screen_name_setup">
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message id="screen_name_support">
        <source>Support</source>
        <translation>الدعم</translation>
    </message>
    <message id="screen_name_parameters">
        <source>Parameters and methods</source>
        <translation>المعاملات والطرق</translation>
    </message>
    <message id="screen_name_cloud">
        <source>Cloud login</source>
        <translation>تسجيل الدخول إلى السحابة</translation>
    </message>
    <message id="screen_name_cloudworking">
        <source>Cloud operation</source>
        <translation>عملية سحابية</translation>
    </message>
    <message id="screen_name_cloudaccount">
        <source>Cloud account</source>
        <translation>الحساب السحابي</translation>
    </message>
    <message id="screen_name_cloudsharing">
        <source>Data sharing</source>
        <translation>مشاركة البيانات</translation>
    </message>
    <message id="screen_name_chemistry">
        <source>Chemistry</source>
        <translation>الكيمياء</translation>
    </message>
    <message id="screen_name_rsilsi">
        <source>Saturation index</source>
        <translation>مؤشر التشبع</translation>
    </message>
    <message id="screen_name_idealranges">
        <source>Ideal ranges</source>
        <translation>النطاقات المثالية</translation>
    </message>
    <message id="screen_name_activechlorine">
        <source>Active chlorine</source>
        <translation>الكلور النشط</translation>
    </message>
    <message id="screen_name_wtplist">
        <source>Water-treatment products</source>
        <translation>منتجات معالجة المياه</translation>
    </message>
    <message id="screen_name_wtpdetail">
        <source>Water-treatment product</source>
        <translation>منتج معالجة المياه</translation>
    </message>
    <message id="screen_name_accounts">
        <source>Accounts</source>
        <translation>الحسابات</translation>
    </message>
    <message id="screen_name_account">
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message id="screen_name_measurements">
        <source>Measurements</source>
        <translation>القياسات</translation>
    </message>
    <message id="screen_name_measfilter">
        <source>Measurement filter</source>
        <translation>تصفية القياسات</translation>
    </message>
    <message id="screen_name_measurement">
        <source>Measurement</source>
        <translation>القياس</translation>
    </message>
    <message id="screen_name_blescan">
        <source>Scan and connect</source>
        <translation>البحث والاتصال</translation>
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
        <translation>القياس عن بُعد</translation>
    </message>
    <message id="screen_name_vexametbootldr">
        <source>Vexamet update</source>
        <translation>تحديث Vexamet</translation>
    </message>
    <message id="screen_name_vexametcalibrate">
        <source>Vexamet calibration</source>
        <translation>معايرة Vexamet</translation>
    </message>
    <message id="screen_name_selectmethod">
        <source>Select method</source>
        <translation>تحديد الطريقة</translation>
    </message>
    <message id="screen_name_selectdatetime">
        <source>Date and time</source>
        <translation>التاريخ والوقت</translation>
    </message>
    <message id="screen_name_selectaccount">
        <source>Select account</source>
        <translation>تحديد الحساب</translation>
    </message>
    <message id="corbinel_num_measurements_none">
        <source>none</source>
        <translation>لا يوجد</translation>
    </message>
    <message id="corbinel_last_measurement_never">
        <source>never</source>
        <translation>أبدًا</translation>
    </message>
    <message id="corbinel_accountlistitem_measurements">
        <source>Measurements:</source>
        <translation>القياسات:</translation>
    </message>
    <message id="brivapp_calc_status_enabled">
        <source>Enabled</source>
        <translation>مُفعّل</translation>
    </message>
    <message id="brivapp_calc_status_disabled">
        <source>Disabled</source>
        <translation>مُعطّل</translation>
    </message>
    <message id="desktop_ui_paramsearchbox_search">
        <source>Search:</source>
        <translation>بحث:</translation>
    </message>
    <message id="desktop_ui_select">
        <source>Select</source>
        <translation>تحديد</translation>
    </message>
    <message id="desktop_ui_paramsearchbox_unfoldall">
        <source>Unfold all</source>
        <translation>توسيع الكل</translation>
    </message>
    <message id="desktop_ui_paramsearchbox_foldall">
        <source>Fold all</source>
        <translation>طي الكل</translation>
    </message>
    <message id="brivapp_text_connectingp">
        <source>Connecting...</source>
        <translation>جارٍ الاتصال...</translation>
    </message>
    <message id="desktop_ui_fragblescan_scan_vexamet">
        <source>Scan Vexamet</source>
        <translation>البحث عن Vexamet</translation>
    </message>
    <message id="brivapp_btn_scan">
        <source>Scan</source>
        <translation>بحث</translation>
    </message>
    <message id="brivapp_idealranges_parameter">
        <source>Parameter:</source>
        <translation>المعامل:</translation>
    </message>
    <message id="brivapp_idealranges_limitrange">
        <source>Limit Range:</source>
        <translation>حدود النطاق:</translation>
    </message>
    <message id="brivapp_idealranges_checktext">
        <source>Set on import</source>
        <translation>الضبط عند الاستيراد</translation>
    </message>
    <message id="desktop_ui_internetmp_update_server">
        <source>Update Server</source>
        <translation>خادم التحديث</translation>
    </message>
    <message id="desktop_ui_update_working_dotdotdot">
        <source>Working...</source>
        <translation>جارٍ العمل...</translation>
    </message>
    <message id="desktop_ui_internetmp_update_status">
        <source>Update available</source>
        <translation>تحديث متاح</translation>
    </message>
    <message id="desktop_ui_internetmp_cloud_status">
        <source>Cloud Server</source>
        <translation>خادم السحابة</translation>
    </message>
    <message id="desktop_ui_mainmenusub_cloud_unsychronized">
        <source>Unsynchronized...</source>
        <translation>غير متزامن...</translation>
    </message>
    <message id="desktop_ui_vmp_software">
        <source>Software version</source>
        <translation>إصدار البرنامج</translation>
    </message>
    <message id="desktop_ui_vmp_database">
        <source>Database version</source>
        <translation>إصدار قاعدة البيانات</translation>
    </message>
    <message id="desktop_ui_internetmp_cloud_status_signed_in">
        <source>Signed in</source>
        <translation>تم تسجيل الدخول</translation>
    </message>
    <message id="desktop_ui_internetmp_cloud_status_disabled">
        <source>Disabled</source>
        <translation>مُعطّل</translation>
    </message>
    <message id="desktop_ui_updater_available_yes">
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message id="desktop_ui_updater_available_server_online">
        <source>Online</source>
        <translation>متصل</translation>
    </message>
    <message id="desktop_ui_updater_available_no">
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message id="desktop_ui_updater_error">
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message id="desktop_ui_settings_operator_name">
        <source>Operator Name</source>
        <translation>اسم المشغّل</translation>
    </message>
    <message id="desktop_ui_revision_th_rvtime">
        <source>Edit Date: %a</source>
        <translation>تاريخ التعديل: %a</translation>
    </message>
    <message id="desktop_ui_revision_tb_changed">
        <source>Changed %a</source>
        <translation>تم تغيير %a</translation>
    </message>
    <message id="desktop_ui_revision_tb_prevv">
        <source>Previous Value: %a</source>
        <translation>القيمة السابقة: %a</translation>
    </message>
    <message id="desktop_ui_revision_tb_newv">
        <source>New Value: %a</source>
        <translation>القيمة الجديدة: %a</translation>
    </message>
    <message id="desktop_ui_db_import_restore_title">
        <source>Restore Database Backup</source>
        <translation>استعادة النسخة الاحتياطية لقاعدة البيانات</translation>
    </message>
    <message id="desktop_ui_settings_save_btn">
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message id="desktop_sw_settings_profile_title">
        <source>Profile Settings</source>
        <translation>إعدادات الملف الشخصي</translation>
    </message>
    <message id="desktop_ui_settings_language_select">
        <source>Application Language</source>
        <translation>لغة التطبيق</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_title">
        <source>Database Setup</source>
        <translation>إعداد قاعدة البيانات</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbexport">
        <source>Database Export</source>
        <translation>تصدير قاعدة البيانات</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbexport_text">
        <source>Saves a complete copy of the database (accounts, measurements, products and settings) to a file of your choice. Keep it somewhere safe to restore it later or on another computer.</source>
        <translation>يحفظ نسخة كاملة من قاعدة البيانات (الحسابات والقياسات والمنتجات والإعدادات) في ملف من اختيارك. احتفظ بها في مكان آمن لاستعادتها لاحقًا أو على حاسوب آخر.</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbexport_btn">
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbimport">
        <source>Database Import</source>
        <translation>استيراد قاعدة البيانات</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbimport_text">
        <source>Replaces the current database with a backup saved on this page. Everything stored since that backup is lost; the application restarts afterwards.</source>
        <translation>يستبدل قاعدة البيانات الحالية بنسخة احتياطية محفوظة من هذه الصفحة. تُفقد كل البيانات المخزنة منذ تلك النسخة الاحتياطية؛ ثم يُعاد تشغيل التطبيق.</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbimport_btn">
        <source>Restore</source>
        <translation>استعادة</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbreset">
        <source>Database Reset</source>
        <translation>إعادة تعيين قاعدة البيانات</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbreset_text">
        <source>Deletes all accounts, measurements, water-treatment products and data shares on this computer and logs out of the cloud. Your settings are kept.</source>
        <translation>يحذف جميع الحسابات والقياسات ومنتجات معالجة المياه ومشاركات البيانات على هذا الحاسوب ويسجّل الخروج من السحابة. يتم الاحتفاظ بإعداداتك.</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbreset_btn">
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message id="desktop_ui_settings_input_error_title">
        <source>Input error</source>
        <translation>خطأ في الإدخال</translation>
    </message>
    <message id="desktop_ui_settings_input_error_opname_empty">
        <source>Operator Name must not be empty.</source>
        <translation>يجب ألا يكون اسم المشغّل فارغًا.</translation>
    </message>
    <message id="desktop_ui_config_application_restart_title">
        <source>Restart required</source>
        <translation>إعادة التشغيل مطلوبة</translation>
    </message>
    <message id="desktop_ui_config_application_restart_body">
        <source>The application must be restarted for the changes to take effect. Restart now?</source>
        <translation>يجب إعادة تشغيل التطبيق لتصبح التغييرات سارية. هل تريد إعادة التشغيل الآن؟</translation>
    </message>
    <message id="desktop_ui_db_export_backup_title">
        <source>Create Database Backup</source>
        <translation>إنشاء نسخة احتياطية لقاعدة البيانات</translation>
    </message>
    <message id="desktop_ui_db_export_error_copy_failed">
        <source>Database backup failed! Make sure you have enough disc space available and have the required permissions to write at the target location.</source>
        <translation>فشل النسخ الاحتياطي لقاعدة البيانات! تأكد من توفر مساحة كافية على القرص ومن امتلاكك الأذونات المطلوبة للكتابة في الموقع الهدف.</translation>
    </message>
    <message id="desktop_ui_db_import_export_success">
        <source>Database backup saved to: %a</source>
        <translation>تم حفظ النسخة الاحتياطية لقاعدة البيانات في: %a</translation>
    </message>
    <message id="desktop_ui_db_import_restore_warning">
        <source>This operation will overwrite your current database and replace it with your backup file!</source>
        <translation>ستؤدي هذه العملية إلى الكتابة فوق قاعدة بياناتك الحالية واستبدالها بملف النسخة الاحتياطية!</translation>
    </message>
    <message id="desktop_sw_dbimport_failed_title">
        <source>Import failed</source>
        <translation>فشل الاستيراد</translation>
    </message>
    <message id="desktop_sw_dbimport_failed_text">
        <source>Database import failed. Make sure the database was created from a Tellamo backup!</source>
        <translation>فشل استيراد قاعدة البيانات. تأكد من أن قاعدة البيانات أُنشئت من نسخة احتياطية لـ Tellamo!</translation>
    </message>
    <message id="desktop_ui_db_import_restore_success">
        <source>Database successfully restored. The application will now restart.</source>
        <translation>تمت استعادة قاعدة البيانات بنجاح. سيُعاد تشغيل التطبيق الآن.</translation>
    </message>
    <message id="desktop_sw_resetdb_title">
        <source>Reset Database</source>
        <translation>إعادة تعيين قاعدة البيانات</translation>
    </message>
    <message id="desktop_sw_resetdb_text">
        <source>All accounts, measurements, water-treatment products and data shares on this computer will be deleted, and the cloud login is removed. Your settings are kept. Data in your cloud account is not affected. Reset the database now?</source>
        <translation>سيتم حذف جميع الحسابات والقياسات ومنتجات معالجة المياه ومشاركات البيانات على هذا الحاسوب، وستتم إزالة تسجيل الدخول إلى السحابة. يتم الاحتفاظ بإعداداتك. لا تتأثر البيانات الموجودة في حسابك السحابي. هل تريد إعادة تعيين قاعدة البيانات الآن؟</translation>
    </message>
    <message id="desktop_sw_dbreset_title">
        <source>Reset Database</source>
        <translation>إعادة تعيين قاعدة البيانات</translation>
    </message>
    <message id="desktop_sw_dbreset_text">
        <source>Database has been reset. Please restart the application.</source>
        <translation>تمت إعادة تعيين قاعدة البيانات. يُرجى إعادة تشغيل التطبيق.</translation>
    </message>
    <message id="desktop_sw_dbreset_failed_text">
        <source>The database could not be reset: %1</source>
        <translation>تعذّرت إعادة تعيين قاعدة البيانات: %1</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_clear_one_meas_dlg_title">
        <source>Clear account measurements</source>
        <translation>مسح قياسات الحساب</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_clear_one_meas_dlg_text">
        <source>Delete all saved measurements from this account?</source>
        <translation>هل تريد حذف جميع القياسات المحفوظة من هذا الحساب؟</translation>
    </message>
    <message id="desktop_sw_vx_delete_account_title">
        <source>Delete Vexamet Account</source>
        <translation>حذف حساب Vexamet</translation>
    </message>
    <message id="desktop_sw_vx_delete_account_body">
        <source>Delete selected account? All measurements of this account will also be deleted.</source>
        <translation>هل تريد حذف الحساب المحدد؟ سيتم أيضًا حذف جميع قياسات هذا الحساب.</translation>
    </message>
    <message id="brivapp_text_yourdev">
        <source>Your Device</source>
        <translation>جهازك</translation>
    </message>
    <message id="brivapp_text_selectacc">
        <source>Select Account:</source>
        <translation>اختر الحساب:</translation>
    </message>
    <message id="brivapp_OTA_in_progress">
        <source>Firmware Update in progress...</source>
        <translation>جارٍ تحديث البرنامج الثابت...</translation>
    </message>
    <message id="brivapp_OTA_please_be_patient">
        <source>This process can take up to 10 minutes, please be patient. Do not close the App and do not lock your phones screen until the process is complete.</source>
        <translation>قد تستغرق هذه العملية ما يصل إلى 10 دقائق، يُرجى الانتظار. لا تغلق التطبيق ولا تقفل شاشة هاتفك حتى تكتمل العملية.</translation>
    </message>
    <message id="brivapp_btn_disconnect">
        <source>Disconnect</source>
        <translation>قطع الاتصال</translation>
    </message>
    <message id="brivapp_title_error">
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message id="brivapp_text_proderror">
        <source>Protocol error!</source>
        <translation>خطأ في البروتوكول!</translation>
    </message>
    <message id="brivapp_text_devn">
        <source>Device Name:</source>
        <translation>اسم الجهاز:</translation>
    </message>
    <message id="brivapp_text_sern">
        <source>Serial Number:</source>
        <translation>الرقم التسلسلي:</translation>
    </message>
    <message id="brivapp_text_firm">
        <source>Firmware:</source>
        <translation>البرنامج الثابت:</translation>
    </message>
    <message id="brivapp_text_mem">
        <source>Memory:</source>
        <translation>الذاكرة:</translation>
    </message>
    <message id="brivapp_text_time">
        <source>Device Time:</source>
        <translation>وقت الجهاز:</translation>
    </message>
    <message id="brivapp_import_measurements_dialog_body">
        <source>Import %a test results from the Brivola?</source>
        <translation>هل تريد استيراد نتائج القياس (%a) من Brivola؟</translation>
    </message>
    <message id="brivapp_import_measurements_dialog_head">
        <source>Import Measurements</source>
        <translation>استيراد القياسات</translation>
    </message>
    <message id="brivapp_text_importcomp">
        <source>Import complete</source>
        <translation>اكتمل الاستيراد</translation>
    </message>
    <message id="brivapp_text_measimpoandrem">
        <source>All saved measurements were imported and removed from the Brivola.</source>
        <translation>تم استيراد جميع القياسات المحفوظة وإزالتها من Brivola.</translation>
    </message>
    <message id="brivapp_import_failed_title">
        <source>Import failed</source>
        <translation>فشل الاستيراد</translation>
    </message>
    <message id="brivapp_OTA_dialog_title">
        <source>Update Brivola</source>
        <translation>تحديث Brivola</translation>
    </message>
    <message id="brivapp_OTA_dialog_body">
        <source>An update for your Brivola device is available. Update now?</source>
        <translation>يتوفر تحديث لجهاز Brivola الخاص بك. هل تريد التحديث الآن؟</translation>
    </message>
    <message id="brivapp_OTA_update_complete_title">
        <source>Update complete</source>
        <translation>اكتمل التحديث</translation>
    </message>
    <message id="brivapp_OTA_update_complete_body">
        <source>Your Brivola was successfully updated!</source>
        <translation>تم تحديث Brivola بنجاح!</translation>
    </message>
    <message id="brivapp_OTA_error_dialog_title">
        <source>Update failed</source>
        <translation>فشل التحديث</translation>
    </message>
    <message id="brivapp_OTA_error_dialog_general_message">
        <source>An error occurred during the update. Check if the batteries are charged and the device is in close proximity, restart the Brivola and try again. Error Code:</source>
        <translation>حدث خطأ أثناء التحديث. تحقّق من أن البطاريات مشحونة وأن الجهاز قريب جدًا، ثم أعد تشغيل Brivola وحاول مرة أخرى. رمز الخطأ:</translation>
    </message>
    <message id="desktop_ui_vexamet_update_failed_disk">
        <source>Could not read updates from your local hard drive. If this error persists, try reinstalling the application.</source>
        <translation>تعذّرت قراءة التحديثات من القرص الصلب المحلي. إذا استمر هذا الخطأ، فجرّب إعادة تثبيت التطبيق.</translation>
    </message>
    <message id="desktop_ui_vexamet_update_failed_extract">
        <source>Could not create database update. Check for software updates and try again.</source>
        <translation>تعذّر إنشاء تحديث قاعدة البيانات. تحقّق من وجود تحديثات للبرنامج ثم حاول مرة أخرى.</translation>
    </message>
    <message id="desktop_ui_vexamet_update_failed_protocol_error">
        <source>The Vexamet reported an unexpected error. If this error persists, please contact the developer at</source>
        <translation>أبلغ Vexamet عن خطأ غير متوقع. إذا استمر هذا الخطأ، يُرجى التواصل مع المطوّر على</translation>
    </message>
    <message id="desktop_ui_vexamet_update_battery_too_low">
        <source>Battery too low. The Vexamet&apos;s batteries must be at least 30%. Alternatively, you can connect the A/C adapter.</source>
        <translation>البطارية منخفضة جدًا. يجب ألا يقل شحن بطاريات Vexamet عن 30%. ويمكنك بدلًا من ذلك توصيل محوّل التيار المتردد.</translation>
    </message>
    <message id="desktop_ui_vexamet_update_failed_con_lost">
        <source>The connection to the Vexamet was lost and could not be recovered. Check the Vexamet&apos;s batteries and restart the update.</source>
        <translation>انقطع الاتصال بـ Vexamet وتعذّرت استعادته. تحقّق من بطاريات Vexamet وأعد تشغيل التحديث.</translation>
    </message>
    <message id="desktop_ui_fragment_vxf_error_connection_lost">
        <source>Error: connection lost!</source>
        <translation>خطأ: انقطع الاتصال!</translation>
    </message>
    <message id="desktop_ui_fragment_vxf_error_connection_lost_ext">
        <source>Please make sure the Vexamet device is in range and its batteries are charged.</source>
        <translation>يُرجى التأكد من أن جهاز Vexamet ضمن النطاق وأن بطارياته مشحونة.</translation>
    </message>
    <message id="desktop_ui_fragment_vxf_error_invalid_response">
        <source>Error: invalid response!</source>
        <translation>خطأ: استجابة غير صالحة!</translation>
    </message>
    <message id="desktop_ui_fragment_vxf_error_invalid_response_ext">
        <source>The device does not appear to be a Vexamet! Make sure to connect to the correct address.</source>
        <translation>يبدو أن هذا الجهاز ليس Vexamet! تأكّد من الاتصال بالعنوان الصحيح.</translation>
    </message>
    <message id="desktop_ui_fragment_vxf_error_calibration_failed">
        <source>Error: Calibration failed!</source>
        <translation>خطأ: فشلت المعايرة!</translation>
    </message>
    <message id="desktop_ui_fragment_vxf_error_calibration_failed_ext">
        <source>The device could not be calibrated automatically. Please recalibrate the device manually by using the onboard controls.</source>
        <translation>تعذّرت معايرة الجهاز تلقائيًا. يُرجى إعادة معايرة الجهاز يدويًا باستخدام أزرار التحكم الموجودة عليه.</translation>
    </message>
    <message id="desktop_ui_vexamet_update_preparingfw_top">
        <source>Preparing to update...</source>
        <translation>جارٍ التحضير للتحديث...</translation>
    </message>
    <message id="desktop_ui_vexamet_update_preparingfw_bootldr">
        <source>Starting bootloader...</source>
        <translation>جارٍ تشغيل محمّل الإقلاع...</translation>
    </message>
    <message id="corbinel_vexamet_update_firmware_top">
        <source>Firmware update...</source>
        <translation>تحديث البرنامج الثابت...</translation>
    </message>
    <message id="corbinel_vexamet_update_firmware_sub">
        <source>Transmitting device firmware update...</source>
        <translation>جارٍ نقل تحديث البرنامج الثابت للجهاز...</translation>
    </message>
    <message id="desktop_ui_vexamet_update_preparingd_top">
        <source>Preparing database update...</source>
        <translation>جارٍ تحضير تحديث قاعدة البيانات...</translation>
    </message>
    <message id="desktop_ui_vexamet_update_preparingd_bootldr">
        <source>Configuring Vexamet...</source>
        <translation>جارٍ تهيئة Vexamet...</translation>
    </message>
    <message id="corbinel_ui_vexamet_update_database_top">
        <source>Database update...</source>
        <translation>تحديث قاعدة البيانات...</translation>
    </message>
    <message id="corbinel_vexamet_update_database_sub">
        <source>Transmitting database update...</source>
        <translation>جارٍ نقل تحديث قاعدة البيانات...</translation>
    </message>
    <message id="desktop_ui_vexamet_update_restart">
        <source>Your Vexamet is restarting</source>
        <translation>تتم إعادة تشغيل Vexamet</translation>
    </message>
    <message id="corbinel_vexamet_update_restart_sub">
        <source>Your Vexamet is restarting...</source>
        <translation>تتم إعادة تشغيل Vexamet...</translation>
    </message>
    <message id="desktop_ui_vexamet_update_complete">
        <source>Update complete</source>
        <translation>اكتمل التحديث</translation>
    </message>
    <message id="desktop_ui_vexamet_update_failed_title">
        <source>Update failed!</source>
        <translation>فشل التحديث!</translation>
    </message>
    <message id="desktop_sw_calibration_form_title">
        <source>Device Calibration</source>
        <translation>معايرة الجهاز</translation>
    </message>
    <message id="desktop_sw_calibration_form_header">
        <source>Recalibrate your Vexamet or it&apos;s adapters.</source>
        <translation>أعد معايرة Vexamet أو محوّلاته.</translation>
    </message>
    <message id="desktop_sw_calibration_button">
        <source>Calibrate</source>
        <translation>معايرة</translation>
    </message>
    <message id="desktop_sw_calibration_calibration_type">
        <source>Calibration Type</source>
        <translation>نوع المعايرة</translation>
    </message>
    <message id="desktop_sw_calibrate_success_title">
        <source>Calibration OK</source>
        <translation>المعايرة ناجحة</translation>
    </message>
    <message id="desktop_sw_calibrate_success_message">
        <source>Calibration performed successfully. Create calibration certificate?</source>
        <translation>تمت المعايرة بنجاح. هل تريد إنشاء شهادة معايرة؟</translation>
    </message>
    <message id="desktop_sw_remotecontrol_title">
        <source>Remote Measurement</source>
        <translation>القياس عن بُعد</translation>
    </message>
    <message id="corbinel_vexamet_update_progress_generic">
        <source>Updating Vexamet...</source>
        <translation>جارٍ تحديث Vexamet...</translation>
    </message>
    <message id="corbinel_vexamet_update_progress_sub_starting">
        <source>Starting Update...</source>
        <translation>جارٍ بدء التحديث...</translation>
    </message>
    <message id="brivapp_title_connecting">
        <source>Connecting...</source>
        <translation>جارٍ الاتصال...</translation>
    </message>
    <message id="brivapp_label_logfl">
        <source>Log file location:</source>
        <translation>موقع ملف السجل:</translation>
    </message>
    <message id="brivapp_label_lastm">
        <source>Last measurement:</source>
        <translation>آخر قياس:</translation>
    </message>
    <message id="brivapp_btn_start">
        <source>Start</source>
        <translation>بدء</translation>
    </message>
    <message id="brivapp_btn_exit">
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message id="brivapp_title_init">
        <source>Initiating...</source>
        <translation>جارٍ التهيئة...</translation>
    </message>
    <message id="brivapp_title_readdev">
        <source>Reading device...</source>
        <translation>جارٍ قراءة الجهاز...</translation>
    </message>
    <message id="brivapp_text_cetest">
        <source>Brivola CE Test</source>
        <translation>اختبار CE لـ Brivola</translation>
    </message>
    <message id="brivapp_text_serial">
        <source>Serial:</source>
        <translation>الرقم التسلسلي:</translation>
    </message>
    <message id="brivapp_title_conlostre">
        <source>Connection lost! Reconnecting...</source>
        <translation>انقطع الاتصال! جارٍ إعادة الاتصال...</translation>
    </message>
    <message id="brivapp_btn_stop">
        <source>Stop</source>
        <translation>إيقاف</translation>
    </message>
    <message id="desktop_ui_remote_skip">
        <source>Skip</source>
        <translation>تخطٍّ</translation>
    </message>
    <message id="desktop_ui_remote_continue">
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message id="desktop_ui_remote_zero">
        <source>Zero</source>
        <translation>تصفير</translation>
    </message>
    <message id="desktop_ui_remote_test">
        <source>Test</source>
        <translation>قياس</translation>
    </message>
    <message id="desktop_ui_remote_discard">
        <source>Discard</source>
        <translation>تجاهل</translation>
    </message>
    <message id="desktop_ui_remote_save">
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message id="desktop_ui_remote_return">
        <source>Return</source>
        <translation>رجوع</translation>
    </message>
    <message id="desktop_ui_remote_reuse_last_zero">
        <source>Reuse last Zero?</source>
        <translation>استخدام آخر تصفير؟</translation>
    </message>
    <message id="desktop_ui_remote_reuse_last_zero_ext">
        <source>Reuse last Zero?</source>
        <translation>هل تريد إعادة استخدام آخر تصفير؟</translation>
    </message>
    <message id="desktop_ui_remote_error">
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message id="desktop_ui_remote_fatal_unexpected_error">
        <source>An unexpected error occurred. If this error persists, please contact support.</source>
        <translation>حدث خطأ غير متوقع. إذا استمر هذا الخطأ، يُرجى التواصل مع الدعم الفني.</translation>
    </message>
    <message id="desktop_ui_remote_cancel_measurement_title">
        <source>Cancel Measurement</source>
        <translation>إلغاء القياس</translation>
    </message>
    <message id="desktop_ui_remote_are_you_sure">
        <source>Are you sure?</source>
        <translation>هل أنت متأكد؟</translation>
    </message>
    <message id="desktop_ui_remote_save_failed_head">
        <source>Failed to Save</source>
        <translation>فشل الحفظ</translation>
    </message>
    <message id="desktop_ui_remote_save_failed_body">
        <source>The result was not saved. If this error persists, please contact support.</source>
        <translation>لم يتم حفظ النتيجة. إذا استمر هذا الخطأ، يُرجى التواصل مع الدعم الفني.</translation>
    </message>
    <message id="desktop_ui_remote_connection_was_lost">
        <source>The Bluetooth connection to the Vexamet was lost.</source>
        <translation>انقطع اتصال Bluetooth بـ Vexamet.</translation>
    </message>
    <message id="desktop_ui_remote_recalibration_required">
        <source>Calibration invalid</source>
        <translation>المعايرة غير صالحة</translation>
    </message>
    <message id="desktop_ui_remote_recalibration_required_ext">
        <source>Vexamet needs to be calibrated to continue. Calibrate Vexamet now?</source>
        <translation>يجب معايرة Vexamet للمتابعة. هل تريد معايرة Vexamet الآن؟</translation>
    </message>
    <message id="desktop_ui_remote_battery_too_low">
        <source>Battery too low</source>
        <translation>البطارية منخفضة جدًا</translation>
    </message>
    <message id="desktop_ui_remote_battery_too_low_ext">
        <source>The Vexamet&apos;s battery is too low to measure now. Please use fresh batteries or connect the A/C adaptor.</source>
        <translation>بطارية Vexamet منخفضة جدًا بحيث لا يمكن القياس الآن. يُرجى استخدام بطاريات جديدة أو توصيل محوّل التيار المتردد.</translation>
    </message>
    <message id="desktop_ui_remote_parameter_value">
        <source>Parameter Value:</source>
        <translation>قيمة المعامل:</translation>
    </message>
    <message id="desktop_ui_remote_underrange">
        <source>too low</source>
        <translation>أقل من النطاق</translation>
    </message>
    <message id="desktop_ui_remote_overrange">
        <source>Too high</source>
        <translation>أعلى من النطاق</translation>
    </message>
    <message id="desktop_ui_remote_too_low">
        <source>Too Low</source>
        <translation>منخفض جدًا</translation>
    </message>
    <message id="desktop_ui_remote_too_high">
        <source>Too High</source>
        <translation>مرتفع جدًا</translation>
    </message>
    <message id="desktop_ui_remote_parameter">
        <source>Parameter:</source>
        <translation>المعامل:</translation>
    </message>
    <message id="desktop_ui_remote_measure_button_save">
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message id="desktop_ui_remote_result_convert">
        <source>Convert</source>
        <translation>تحويل</translation>
    </message>
    <message id="desktop_ui_remote_measure_button_saved">
        <source>Saved</source>
        <translation>تم الحفظ</translation>
    </message>
    <message id="desktop_ui_remote_wait_until_the_chemical_fully_reacted">
        <source>Wait until the reagent has fully reacted</source>
        <translation>انتظر حتى يتفاعل الكاشف تمامًا</translation>
    </message>
    <message id="desktop_ui_remote_time_left">
        <source>Time Left:</source>
        <translation>الوقت المتبقي:</translation>
    </message>
    <message id="desktop_ui_remote_seconds">
        <source>seconds</source>
        <translation>ثانية</translation>
    </message>
    <message id="brivapp_btn_ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="brivapp_btn_register">
        <source>Register</source>
        <translation>تسجيل</translation>
    </message>
    <message id="brivapp_btn_login">
        <source>Login</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message id="brivapp_btn_lost_pw">
        <source>Lost Password</source>
        <translation>نسيت كلمة المرور</translation>
    </message>
    <message id="corbinel_cloud_email_placeholder">
        <source>name@example.com</source>
        <translation>name@example.com</translation>
    </message>
    <message id="corbinel_cloud_sync_up_on_register">
        <source>Upload current database</source>
        <translation>رفع قاعدة البيانات الحالية</translation>
    </message>
    <message id="corbinel_cloud_btn_register">
        <source>Register</source>
        <translation>تسجيل</translation>
    </message>
    <message id="corbinel_cloud_ui_warning_register">
        <source>Warning: All local accounts and measurements will be deleted!</source>
        <translation>تحذير: سيتم حذف جميع الحسابات والقياسات المحلية!</translation>
    </message>
    <message id="corbinel_cloud_email_descr">
        <source>Email:</source>
        <translation>البريد الإلكتروني:</translation>
    </message>
    <message id="corbinel_cloud_password_descr">
        <source>Password:</source>
        <translation>كلمة المرور:</translation>
    </message>
    <message id="corbinel_cloud_password_repeat_descr">
        <source>Repeat:</source>
        <translation>التكرار:</translation>
    </message>
    <message id="corbinel_cloud_login_header">
        <source>Login</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message id="corbinel_cloud_ui_warning_login">
        <source>All local accounts and measurements not already synchronized will be deleted!</source>
        <translation>سيتم حذف جميع الحسابات والقياسات المحلية التي لم تتم مزامنتها بعد!</translation>
    </message>
    <message id="brivapp_register_email_invalid">
        <source>The email address is invalid. Please enter a valid</source>
        <translation>عنوان البريد الإلكتروني غير صالح. يُرجى إدخال عنوان صالح.</translation>
    </message>
    <message id="brivapp_register_error_title">
        <source>Registration Error</source>
        <translation>خطأ في التسجيل</translation>
    </message>
    <message id="brivapp_register_password_too_short">
        <source>Please enter at least 6 characters as your password.</source>
        <translation>يُرجى إدخال 6 أحرف على الأقل لكلمة المرور.</translation>
    </message>
    <message id="brivapp_register_password_mismatch">
        <source>The passwords you entered do not match.</source>
        <translation>كلمتا المرور اللتان أدخلتهما غير متطابقتين.</translation>
    </message>
    <message id="brivapp_login_error_title">
        <source>Login Error</source>
        <translation>خطأ في تسجيل الدخول</translation>
    </message>
    <message id="brivapp_login_password_empty">
        <source>Please enter your password.</source>
        <translation>يُرجى إدخال كلمة المرور.</translation>
    </message>
    <message id="desktop_ui_cloud_register_ok">
        <source>Registration successful</source>
        <translation>تم التسجيل بنجاح</translation>
    </message>
    <message id="desktop_ui_cloud_register_ok_ext">
        <source>Your cloud account was created and your database is now linked to your cloud account.</source>
        <translation>تم إنشاء حسابك السحابي، وأصبحت قاعدة بياناتك مرتبطة الآن بحسابك السحابي.</translation>
    </message>
    <message id="desktop_ui_cloud_login_ok">
        <source>Login successful</source>
        <translation>تم تسجيل الدخول بنجاح</translation>
    </message>
    <message id="desktop_ui_cloud_login_ok_ext">
        <source>Your database is now linked to your cloud account.</source>
        <translation>أصبحت قاعدة بياناتك مرتبطة الآن بحسابك السحابي.</translation>
    </message>
    <message id="software_ui_cloud_network_error">
        <source>Network Error</source>
        <translation>خطأ في الشبكة</translation>
    </message>
    <message id="software_ui_cloud_network_error_ext">
        <source>A network error occurred. Please check your internet connection and try again.</source>
        <translation>حدث خطأ في الشبكة. يُرجى التحقق من اتصالك بالإنترنت والمحاولة مرة أخرى.</translation>
    </message>
    <message id="desktop_ui_cloud_registration_failed">
        <source>Registration failed</source>
        <translation>فشل التسجيل</translation>
    </message>
    <message id="desktop_ui_cloud_registration_failed_ext">
        <source>An account with this email address already exists.</source>
        <translation>يوجد حساب بعنوان البريد الإلكتروني هذا بالفعل.</translation>
    </message>
    <message id="desktop_ui_cloud_login_wrong">
        <source>Login failed</source>
        <translation>فشل تسجيل الدخول</translation>
    </message>
    <message id="desktop_ui_cloud_login_wrong_ext">
        <source>The provided email-address and password did not match or there is no user registered with this email.</source>
        <translation>عنوان البريد الإلكتروني وكلمة المرور المُدخلان غير متطابقين، أو لا يوجد مستخدم مسجّل بهذا البريد الإلكتروني.</translation>
    </message>
    <message id="desktop_ui_cloud_email_confirmation">
        <source>Email confirmation</source>
        <translation>تأكيد البريد الإلكتروني</translation>
    </message>
    <message id="desktop_ui_cloud_email_confirmation_ext">
        <source>The registration requires an email confirmation.</source>
        <translation>يتطلب التسجيل تأكيد البريد الإلكتروني.</translation>
    </message>
    <message id="desktop_ui_cloud_registration_failed_disabled">
        <source>Registration failed</source>
        <translation>فشل التسجيل</translation>
    </message>
    <message id="desktop_ui_cloud_registration_failed_disabled_extr">
        <source>Registration is disabled on this cloud server.</source>
        <translation>التسجيل معطّل على خادم السحابة هذا.</translation>
    </message>
    <message id="software_ui_cloud_protocol_error">
        <source>Protocol Error</source>
        <translation>خطأ في البروتوكول</translation>
    </message>
    <message id="software_ui_cloud_protocol_error_ext">
        <source>A protocol error occurred. Please check if an update for this application is available and try again.</source>
        <translation>حدث خطأ في البروتوكول. يُرجى التحقق من توفر تحديث لهذا التطبيق والمحاولة مرة أخرى.</translation>
    </message>
    <message id="brivapp_cloud_disable_dlg_title">
        <source>Disable Cloud</source>
        <translation>تعطيل السحابة</translation>
    </message>
    <message id="brivapp_cloud_disable_dlg_body">
        <source>Are you sure you want to disable the cloud?</source>
        <translation>هل أنت متأكد من أنك تريد تعطيل السحابة؟</translation>
    </message>
    <message id="desktop_ui_cloud_no_internet">
        <source>No internet</source>
        <translation>لا يوجد اتصال بالإنترنت</translation>
    </message>
    <message id="desktop_ui_cloud_no_internet_ext">
        <source>Could not connect to the cloud server, please check your internet connection.</source>
        <translation>تعذّر الاتصال بخادم السحابة، يُرجى التحقق من اتصالك بالإنترنت.</translation>
    </message>
    <message id="desktop_sw_fragcloudaccount_fragmenttitle">
        <source>Cloud Account</source>
        <translation>الحساب السحابي</translation>
    </message>
    <message id="desktop_sw_disable_cloud_button">
        <source>Disable Cloud</source>
        <translation>تعطيل السحابة</translation>
    </message>
    <message id="corbinel_cloud_overview_title">
        <source>Overview</source>
        <translation>نظرة عامة</translation>
    </message>
    <message id="corbinel_cloud_overview_accname">
        <source>Account Name:</source>
        <translation>اسم الحساب:</translation>
    </message>
    <message id="corbinel_cloud_overview_last_check">
        <source>Last checked:</source>
        <translation>آخر تحقق:</translation>
    </message>
    <message id="corbinel_cloud_overview_last_mod">
        <source>Last change:</source>
        <translation>آخر تغيير:</translation>
    </message>
    <message id="corbinel_cloud_overview_num_accounts">
        <source>Num. Accounts:</source>
        <translation>عدد الحسابات:</translation>
    </message>
    <message id="corbinel_cloud_overview_num_measurements">
        <source>Num. Measurements:</source>
        <translation>عدد القياسات:</translation>
    </message>
    <message id="desktop_ui_result_lastedited_never">
        <source>never</source>
        <translation>أبدًا</translation>
    </message>
    <message id="desktop_sw_cloud_v_numaccounts">
        <source>%a Accounts</source>
        <translation>الحسابات: %a</translation>
    </message>
    <message id="desktop_sw_cloud_v_nummeasures">
        <source>%a Measurements</source>
        <translation>القياسات: %a</translation>
    </message>
    <message id="brivapp_cloud_working_title">
        <source>Synchronizing</source>
        <translation>جارٍ المزامنة</translation>
    </message>
    <message id="brivapp_cloud_working_text">
        <source>Communicating with the cloud server...</source>
        <translation>جارٍ الاتصال بخادم السحابة...</translation>
    </message>
    <message id="corbinel_cloud_supervisor_removeaccess">
        <source>Remove Access</source>
        <translation>إزالة الوصول</translation>
    </message>
    <message id="corbinel_cloud_supervisor_readaccess">
        <source>Read Only Access</source>
        <translation>وصول للقراءة فقط</translation>
    </message>
    <message id="corbinel_cloud_supervisor_readandadd">
        <source>Read and Add Measures</source>
        <translation>قراءة وإضافة قياسات</translation>
    </message>
    <message id="corbinel_cloud_supervisor_fullaccess">
        <source>Full Access</source>
        <translation>وصول كامل</translation>
    </message>
    <message id="ui_cloud_no_server_title">
        <source>No cloud server</source>
        <translation>لا يوجد خادم سحابي</translation>
    </message>
    <message id="ui_cloud_no_server_body">
        <source>No cloud server is set up: the setting %1 in %2 names none. Nothing was sent.</source>
        <translation>لم يتم إعداد خادم سحابي: الإعداد %1 في %2 لا يحدد أي خادم. لم يتم إرسال أي شيء.</translation>
    </message>
    <message id="desktop_report_file_write_failed">
        <source>The file %1 could not be written: %2</source>
        <translation>تعذرت كتابة الملف %1: %2</translation>
    </message>
    <message id="ui_save_replace_question">
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 موجود بالفعل.
هل تريد استبداله؟</translation>
    </message>
</context>
</TS>
