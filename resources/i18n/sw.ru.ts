<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name></name>
    <message id="brivapp_OTA_error_file_invalid">
        <source>Update File Type Invalid. Please reinstall the Application and try again.</source>
        <translation>Недопустимый тип файла обновления. Переустановите приложение и повторите попытку.</translation>
    </message>
    <message id="brivapp_OTA_error_file_open">
        <source>Update File not found. Please reinstall the Application and try again.</source>
        <translation>Файл обновления не найден. Переустановите приложение и повторите попытку.</translation>
    </message>
    <message id="brivapp_OTA_error_file_read">
        <source>Update File could not be read. Please reinstall the Application and try again.</source>
        <translation>Не удалось прочитать файл обновления. Переустановите приложение и повторите попытку.</translation>
    </message>
    <message id="brivapp_application_startup_error_permissions_declined">
        <source>Not all required permissions were granted, the application will now close. Restart the application if you change your mind.</source>
        <translation>Не все необходимые разрешения были предоставлены, приложение будет закрыто. Если вы передумаете, перезапустите приложение.</translation>
    </message>
    <message id="shell_critical_error_title">
        <source>Critical Error</source>
        <translation>Критическая ошибка</translation>
    </message>
    <message id="brivapp_application_startup_error_permissions">
        <source>Failed to load application. Make sure the app has the correct permissions and your storage is not full.</source>
        <translation>Не удалось загрузить приложение. Убедитесь, что у приложения есть необходимые разрешения и хранилище не заполнено.</translation>
    </message>
    <message id="brivapp_application_startup_error_file_permissions">
        <source>Failed to read/write the program database. Make sure the application has permission to access the shared directory.</source>
        <translation>Не удалось прочитать или записать базу данных программы. Убедитесь, что у приложения есть доступ к общему каталогу.</translation>
    </message>
    <message id="shell_udb_not_created_body">
        <source>Tellamo cannot create its database file %a. Make sure that you may write to this folder and that the storage is not full, then start Tellamo again.</source>
        <translation>Tellamo не может создать файл базы данных %a. Убедитесь, что у вас есть право записи в эту папку и хранилище не заполнено, затем снова запустите Tellamo.</translation>
    </message>
    <message id="shell_udb_is_folder_body">
        <source>In place of the database file %a there is a folder. Move or rename that folder, then start Tellamo again.</source>
        <translation>На месте файла базы данных %a находится папка. Переместите или переименуйте эту папку, затем снова запустите Tellamo.</translation>
    </message>
    <message id="shell_udb_no_access_body">
        <source>Tellamo may not read its database file %a: it belongs to another user or its permissions forbid it. Give your user access to the file, or move it away to start with an empty database, then start Tellamo again.</source>
        <translation>Tellamo не может прочитать файл базы данных %a: он принадлежит другому пользователю или его права доступа это запрещают. Предоставьте вашему пользователю доступ к файлу или переместите его, чтобы начать с пустой базы данных, затем снова запустите Tellamo.</translation>
    </message>
    <message id="shell_udb_damaged_body">
        <source>The database file %a is damaged or is no Tellamo database. Move it away (Tellamo then starts with an empty database) or put a backup in its place, then start Tellamo again.</source>
        <translation>Файл базы данных %a повреждён или не является базой данных Tellamo. Переместите его (тогда Tellamo запустится с пустой базой данных) или поместите на его место резервную копию, затем снова запустите Tellamo.</translation>
    </message>
    <message id="brivapp_ble_scan_error_adapter_offline">
        <source>Please turn on your Bluetooth adapter and scan again.</source>
        <translation>Включите адаптер Bluetooth и повторите поиск.</translation>
    </message>
    <message id="brivapp_import_error_save">
        <source>The measurements could not be saved. They remain on the device.</source>
        <translation>Не удалось сохранить измерения. Они остаются в приборе.</translation>
    </message>
    <message id="brivapp_import_error_timeout">
        <source>The user database did not confirm the import in time. The measurements remain on the device.</source>
        <translation>База данных пользователя не подтвердила импорт вовремя. Измерения остаются в приборе.</translation>
    </message>
    <message id="brivapp_import_error_link">
        <source>The connection to the device was lost before the import finished. The measurements remain on the device.</source>
        <translation>Связь с прибором прервалась до завершения импорта. Измерения остаются в приборе.</translation>
    </message>
    <message id="desktop_ui_operator_name_for_imported_measurements">
        <source>manual</source>
        <translation>ручной ввод</translation>
    </message>
    <message id="desktop_ui_value_underrange">
        <source>Underrange</source>
        <translation>Ниже диапазона</translation>
    </message>
    <message id="desktop_ui_value_overrange">
        <source>Overrange</source>
        <translation>Выше диапазона</translation>
    </message>
    <message id="desktop_ui_value_error">
        <source>error</source>
        <translation>ошибка</translation>
    </message>
    <message id="desktop_model_fatal_invalid_packet">
        <source>invalid packet</source>
        <translation>недопустимый пакет</translation>
    </message>
    <message id="desktop_model_fatal_invariant_invalid">
        <source>This should never happen</source>
        <translation>Этого не должно было произойти</translation>
    </message>
    <message id="desktop_model_error_invariant_invalid">
        <source>This should never happen</source>
        <translation>Этого не должно было произойти</translation>
    </message>
    <message id="desktop_chemistry_error_get">
        <source>get called on object with invalid key</source>
        <translation>get вызван для объекта с недопустимым ключом</translation>
    </message>
    <message id="desktop_chemistry_error_set">
        <source>set called on object with invalid key</source>
        <translation>set вызван для объекта с недопустимым ключом</translation>
    </message>
    <message id="desktop_model_fatal_feature_not_supported">
        <source>this feature is not supported</source>
        <translation>эта функция не поддерживается</translation>
    </message>
    <message id="desktop_report_calib_title">
        <source>CALIBRATION CONFIRMATION</source>
        <translation>ПОДТВЕРЖДЕНИЕ КАЛИБРОВКИ</translation>
    </message>
    <message id="desktop_report_calib_text_brivola">
        <source>We confirm that the self-calibration of this Brivola photometer was carried out successfully. The device measures within its specified accuracy.</source>
        <translation>Подтверждаем, что самокалибровка данного фотометра Brivola выполнена успешно. Прибор измеряет в пределах заявленной точности.</translation>
    </message>
    <message id="desktop_report_calib_serial">
        <source>Serial Number:</source>
        <translation>Серийный номер:</translation>
    </message>
    <message id="desktop_report_calib_fw">
        <source>Firmware:</source>
        <translation>Прошивка:</translation>
    </message>
    <message id="desktop_report_calib_db">
        <source>Database:</source>
        <translation>База данных:</translation>
    </message>
    <message id="desktop_report_calib_performed">
        <source>Calibration was performed:</source>
        <translation>Калибровка выполнена:</translation>
    </message>
    <message id="desktop_ui_dbi_error_no_internet_title">
        <source>No internet</source>
        <translation>Нет интернета</translation>
    </message>
    <message id="desktop_ui_dbi_error_no_internet_body">
        <source>Connection to cloud server failed. Please check your internet connection and try again.</source>
        <translation>Не удалось подключиться к облачному серверу. Проверьте подключение к интернету и повторите попытку.</translation>
    </message>
    <message id="desktop_ui_dbi_error_proxy_title">
        <source>Proxy error</source>
        <translation>Ошибка прокси</translation>
    </message>
    <message id="desktop_ui_dbi_error_proxy_body">
        <source>Connection to the proxy failed. Please check your proxy and internet connection and try again.</source>
        <translation>Не удалось подключиться к прокси-серверу. Проверьте настройки прокси и подключение к интернету и повторите попытку.</translation>
    </message>
    <message id="desktop_ui_dbi_error_server_offline_title">
        <source>Cloud server offline</source>
        <translation>Облачный сервер недоступен</translation>
    </message>
    <message id="desktop_ui_dbi_error_server_offline_body">
        <source>Connection to cloud server failed. The cloud server appears to be offline. Please try again in a few minutes.</source>
        <translation>Не удалось подключиться к облачному серверу. Похоже, облачный сервер недоступен. Повторите попытку через несколько минут.</translation>
    </message>
    <message id="desktop_ui_dbi_error_login_title">
        <source>Cloud login failed</source>
        <translation>Ошибка входа в облако</translation>
    </message>
    <message id="desktop_ui_dbi_error_su_title">
        <source>Shared user error</source>
        <translation>Ошибка общего пользователя</translation>
    </message>
    <message id="desktop_ui_dbi_error_su_body">
        <source>This shared database is no longer available to you. Your computer&apos;s database was reset to your own cloud database.</source>
        <translation>Эта общая база данных вам больше недоступна. База данных на вашем компьютере сброшена до вашей собственной облачной базы данных.</translation>
    </message>
    <message id="desktop_ui_dbi_error_privilege_title">
        <source>Privilege too low</source>
        <translation>Недостаточно прав</translation>
    </message>
    <message id="desktop_ui_dbi_error_privilege_body">
        <source>You do not have the required permission to edit or add accounts to this cloud&apos;s database.</source>
        <translation>У вас нет прав на изменение или добавление учётных записей в базе данных этого облака.</translation>
    </message>
    <message id="desktop_ui_dbi_error_account_changed_title">
        <source>Account not found</source>
        <translation>Учётная запись не найдена</translation>
    </message>
    <message id="desktop_ui_dbi_error_account_changed_body">
        <source>The account you were trying to edit/delete/add measurements to was not found after re-synchronization with the cloud.</source>
        <translation>Учётная запись, которую вы пытались изменить, удалить или дополнить измерениями, не найдена после повторной синхронизации с облаком.</translation>
    </message>
    <message id="desktop_ui_dbi_error_share_user_title">
        <source>Shared user not found</source>
        <translation>Общий пользователь не найден</translation>
    </message>
    <message id="desktop_ui_dbi_error_share_user_body">
        <source>No user is registered with the specified email-address.</source>
        <translation>Пользователь с указанным адресом электронной почты не зарегистрирован.</translation>
    </message>
    <message id="desktop_ui_dbi_error_file_io">
        <source>Cannot read file</source>
        <translation>Не удаётся прочитать файл</translation>
    </message>
    <message id="desktop_ui_dbi_error_file_io_body">
        <source>The specified file cannot be read.</source>
        <translation>Не удаётся прочитать указанный файл.</translation>
    </message>
    <message id="desktop_ui_dbi_error_file_old_db_file_io">
        <source>Backup failed</source>
        <translation>Ошибка резервного копирования</translation>
    </message>
    <message id="desktop_ui_dbi_error_file_old_db_file_io_body">
        <source>Cannot remove old database file from file system.</source>
        <translation>Не удаётся удалить старый файл базы данных из файловой системы.</translation>
    </message>
    <message id="desktop_ui_dbi_error_file_old_db_file_io_body_2">
        <source>Creating temporary backup failed. Make sure you have enough disc space available and have the required permissions to write at the database location.</source>
        <translation>Не удалось создать временную резервную копию. Убедитесь, что на диске достаточно места и у вас есть права на запись в расположение базы данных.</translation>
    </message>
    <message id="desktop_ui_dbi_error_protocol_title">
        <source>Protocol error</source>
        <translation>Ошибка протокола</translation>
    </message>
    <message id="desktop_ui_dbi_error_protocol_body">
        <source>The application encountered a protocol error with the cloud server. Please make sure you are using the newest version and try again.</source>
        <translation>При обмене данными с облачным сервером возникла ошибка протокола. Убедитесь, что вы используете последнюю версию, и повторите попытку.</translation>
    </message>
    <message id="desktop_report_dsr_title">
        <source>Dosage Recommendation</source>
        <translation>Рекомендация по дозировке</translation>
    </message>
    <message id="desktop_report_poolsize">
        <source>Test Base:</source>
        <translation>Объём воды:</translation>
    </message>
    <message id="desktop_ui_dsr_report_selected_parameter">
        <source>Selected Parameter:</source>
        <translation>Выбранный параметр:</translation>
    </message>
    <message id="desktop_ui_dsr_report_ucname">
        <source>Chemical Name:</source>
        <translation>Название средства:</translation>
    </message>
    <message id="desktop_ui_dsr_report_uctarget">
        <source>Target Value:</source>
        <translation>Целевое значение:</translation>
    </message>
    <message id="desktop_ui_dsr_report_ucamount">
        <source>Amount:</source>
        <translation>Количество:</translation>
    </message>
    <message id="desktop_ui_dsr_legal_notice_title">
        <source>Legal Notice</source>
        <translation>Правовая информация</translation>
    </message>
    <message id="desktop_ui_dsr_legal_text">
        <source>This recommendation is calculated from your own measurements and the product data you entered. It is a guide only: check the result against the manufacturer&apos;s instructions before you dose. The authors of this software give no warranty for the recommendation and accept no liability for its use.</source>
        <translation>Эта рекомендация рассчитана на основе ваших собственных измерений и введённых вами данных о средстве. Она носит лишь ориентировочный характер: перед дозированием сверьте результат с инструкцией производителя. Авторы данного программного обеспечения не дают никаких гарантий в отношении рекомендации и не несут ответственности за её использование.</translation>
    </message>
    <message id="desktop_report_dcw_exception">
        <source>Document Writer Exception</source>
        <translation>Исключение при создании документа</translation>
    </message>
    <message id="desktop_report_measurement_journal">
        <source>Measurement-Journal</source>
        <translation>Журнал измерений</translation>
    </message>
    <message id="desktop_report_date_of_report">
        <source>Date of Report:</source>
        <translation>Дата отчёта:</translation>
    </message>
    <message id="desktop_report_selected_timeframe">
        <source>Selected Timeframe:</source>
        <translation>Выбранный период:</translation>
    </message>
    <message id="desktop_report_selected_account">
        <source>Account:</source>
        <translation>Учётная запись:</translation>
    </message>
    <message id="desktop_report_date">
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message id="desktop_report_time">
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message id="desktop_report_serial">
        <source>S/N</source>
        <translation>S/N</translation>
    </message>
    <message id="desktop_report_operator">
        <source>Operator</source>
        <translation>Оператор</translation>
    </message>
    <message id="desktop_report_parameter">
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message id="desktop_report_result">
        <source>Result</source>
        <translation>Результат</translation>
    </message>
    <message id="desktop_report_unit">
        <source>Unit</source>
        <translation>Ед. изм.</translation>
    </message>
    <message id="desktop_report_status">
        <source>Status</source>
        <translation>Статус</translation>
    </message>
    <message id="desktop_ui_value_status_not_set">
        <source>-</source>
        <translation>-</translation>
    </message>
    <message id="desktop_ui_value_status_low">
        <source>Too Low!</source>
        <translation>Слишком низко!</translation>
    </message>
    <message id="desktop_ui_value_status_high">
        <source>Too High!</source>
        <translation>Слишком высоко!</translation>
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
        <translation>шт.</translation>
    </message>
    <message id="desktop_ui_dsr_increase">
        <source>increase</source>
        <translation>повышение</translation>
    </message>
    <message id="desktop_ui_dsr_decrease">
        <source>decrease</source>
        <translation>понижение</translation>
    </message>
    <message id="desktop_ui_wtpdialog_type_poweder">
        <source>Powder</source>
        <translation>Порошок</translation>
    </message>
    <message id="desktop_ui_wtpdialog_type_pill">
        <source>Tablet</source>
        <translation>Таблетка</translation>
    </message>
    <message id="desktop_ui_wtpdialog_type_liquid">
        <source>Liquid</source>
        <translation>Жидкость</translation>
    </message>
    <message id="desktop_ui_wtpdialog_type_other">
        <source>Other</source>
        <translation>Другое</translation>
    </message>
    <message id="ui_write_refused_title">
        <source>Not saved</source>
        <translation>Не сохранено</translation>
    </message>
    <message id="ui_report_failed_title">
        <source>Report not saved</source>
        <translation>Отчёт не сохранён</translation>
    </message>
    <message id="shell_userdb_not_readable">
        <source>The user database cannot be read. The application will now close.</source>
        <translation>Не удаётся прочитать базу данных пользователя. Приложение будет закрыто.</translation>
    </message>
    <message id="desktop_ui_forename">
        <source>Forename</source>
        <translation>Имя</translation>
    </message>
    <message id="desktop_ui_surname">
        <source>Surname</source>
        <translation>Фамилия</translation>
    </message>
    <message id="desktop_ui_customer_id">
        <source>Customer ID</source>
        <translation>Номер клиента</translation>
    </message>
    <message id="desktop_ui_street">
        <source>Street</source>
        <translation>Улица</translation>
    </message>
    <message id="desktop_ui_city">
        <source>City</source>
        <translation>Город</translation>
    </message>
    <message id="desktop_ui_zipcode">
        <source>ZIP Code</source>
        <translation>Индекс</translation>
    </message>
    <message id="desktop_ui_country">
        <source>Country</source>
        <translation>Страна</translation>
    </message>
    <message id="desktop_ui_canton">
        <source>Canton</source>
        <translation>Регион</translation>
    </message>
    <message id="desktop_ui_email">
        <source>Email</source>
        <translation>Эл. почта</translation>
    </message>
    <message id="desktop_ui_phone1">
        <source>Phone 1</source>
        <translation>Телефон 1</translation>
    </message>
    <message id="desktop_ui_phone2">
        <source>Phone 2</source>
        <translation>Телефон 2</translation>
    </message>
    <message id="desktop_ui_fax">
        <source>Fax</source>
        <translation>Факс</translation>
    </message>
    <message id="desktop_ui_account_required_fields">
        <source>* above fields are required (must not be empty)</source>
        <translation>* поля выше обязательны (не должны быть пустыми)</translation>
    </message>
    <message id="desktop_ui_notes">
        <source>Notes</source>
        <translation>Примечания</translation>
    </message>
    <message id="desktop_ui_poolsize">
        <source>Water-Source-Size m³</source>
        <translation>Объём водоёма m³</translation>
    </message>
    <message id="desktop_ui_poolnotes">
        <source>Water-Source-Notes</source>
        <translation>Примечания к водоёму</translation>
    </message>
    <message id="brivapp_btn_save">
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message id="brivapp_btn_cancel">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="brivapp_title_editacc">
        <source>Edit Account</source>
        <translation>Изменить учётную запись</translation>
    </message>
    <message id="brivapp_title_newacc">
        <source>New Account</source>
        <translation>Новая учётная запись</translation>
    </message>
    <message id="desktop_ui_information_missing">
        <source>Information missing</source>
        <translation>Не хватает данных</translation>
    </message>
    <message id="desktop_ui_information_missing_ext">
        <source>Please fill out at least forename, surename, street, city and zip-code!</source>
        <translation>Заполните как минимум имя, фамилию, улицу, город и индекс!</translation>
    </message>
    <message id="brivapp_dlg_unsaved_changes_title">
        <source>Unsaved changes</source>
        <translation>Несохранённые изменения</translation>
    </message>
    <message id="brivapp_dlg_unsaved_changes_body">
        <source>You have unsaved changes, are you sure you do not want to save?</source>
        <translation>Есть несохранённые изменения. Вы действительно не хотите их сохранять?</translation>
    </message>
    <message id="brivapp_btn_accounts">
        <source>Accounts</source>
        <translation>Учётные записи</translation>
    </message>
    <message id="desktop_ui_accountlist_ribbon_clear">
        <source>Clear Account(s)</source>
        <translation>Очистить измерения</translation>
    </message>
    <message id="desktop_ui_remove_account_ribbon">
        <source>Delete Account(s)</source>
        <translation>Удалить учётные записи</translation>
    </message>
    <message id="desktop_ui_write_vexamet_ribbon">
        <source>Write to Vexamet</source>
        <translation>Записать в Vexamet</translation>
    </message>
    <message id="brivapp_measures_account_report_btn">
        <source>Report</source>
        <translation>Отчёт</translation>
    </message>
    <message id="desktop_sw_accounts_action_export_xlsx">
        <source>Export (XLSX)</source>
        <translation>Экспорт (XLSX)</translation>
    </message>
    <message id="desktop_ui_datatree_checkall">
        <source>Check all</source>
        <translation>Отметить все</translation>
    </message>
    <message id="brivapp_label_filterdp">
        <source>Filter:</source>
        <translation>Фильтр:</translation>
    </message>
    <message id="desktop_ui_filter_bindtext">
        <source>Search for Name, Address, Email, ...</source>
        <translation>Поиск по имени, адресу, эл. почте, ...</translation>
    </message>
    <message id="brivapp_accounts_import_dialog_body" numerus="yes">
        <source>Are you sure you want to delete %n Accounts? All measurement results saved with these accounts will also be deleted!</source>
        <translation>
            <numerusform>Вы действительно хотите удалить %n учётную запись? Все сохранённые в ней результаты измерений также будут удалены!</numerusform>
            <numerusform>Вы действительно хотите удалить %n учётные записи? Все сохранённые в них результаты измерений также будут удалены!</numerusform>
            <numerusform>Вы действительно хотите удалить %n учётных записей? Все сохранённые в них результаты измерений также будут удалены!</numerusform>
        </translation>
    </message>
    <message id="brivapp_text_delacc">
        <source>Delete Accounts</source>
        <translation>Удалить учётные записи</translation>
    </message>
    <message id="brivapp_measurements_delete_dialog_body" numerus="yes">
        <source>Are you sure you want to delete %n measurement results?</source>
        <translation>
            <numerusform>Вы действительно хотите удалить %n результат измерения?</numerusform>
            <numerusform>Вы действительно хотите удалить %n результата измерений?</numerusform>
            <numerusform>Вы действительно хотите удалить %n результатов измерений?</numerusform>
        </translation>
    </message>
    <message id="brivapp_text_clearacc">
        <source>Clear Accounts</source>
        <translation>Очистить измерения</translation>
    </message>
    <message id="brivapp_pdf_report_saved_title">
        <source>PDF Saved</source>
        <translation>PDF сохранён</translation>
    </message>
    <message id="brivapp_pdf_report_saved_body">
        <source>PDF saved. Open file now?</source>
        <translation>PDF сохранён. Открыть файл?</translation>
    </message>
    <message id="desktop_sw_xlsx_export_fdiag_title">
        <source>Export to XLSX</source>
        <translation>Экспорт в XLSX</translation>
    </message>
    <message id="desktop_sw_xlsx_saved_body">
        <source>Data exported as XLSX file: %a</source>
        <translation>Данные экспортированы в файл XLSX: %a</translation>
    </message>
    <message id="desktop_sw_xlsx_saved_title">
        <source>Data exported</source>
        <translation>Данные экспортированы</translation>
    </message>
    <message id="desktop_ui_write_vexamet_error_title">
        <source>Not connected</source>
        <translation>Нет подключения</translation>
    </message>
    <message id="desktop_ui_write_vexamet_error_text">
        <source>This feature is only available when connected to a Vexamet device.</source>
        <translation>Эта функция доступна только при подключении к прибору Vexamet.</translation>
    </message>
    <message id="desktop_ui_write_vexamet_toomany_title">
        <source>Too many accounts</source>
        <translation>Слишком много учётных записей</translation>
    </message>
    <message id="desktop_ui_write_vexamet_toomany_text">
        <source>Please select no more than 20 accounts.</source>
        <translation>Выберите не более 20 учётных записей.</translation>
    </message>
    <message id="desktop_ui_write_vexamet_ok_title">
        <source>Accounts exported</source>
        <translation>Учётные записи экспортированы</translation>
    </message>
    <message id="desktop_ui_write_vexamet_ok_text">
        <source>The selected accounts have been written to the Vexamet.</source>
        <translation>Выбранные учётные записи записаны в Vexamet.</translation>
    </message>
    <message id="brivapp_fragment_active_chlorine_title">
        <source>Active Chlorine</source>
        <translation>Активный хлор</translation>
    </message>
    <message id="brivapp_calc_acl_fcl_value">
        <source>Free Chlorine</source>
        <translation>Свободный хлор</translation>
    </message>
    <message id="brivapp_calc_acl_ph_value">
        <source>pH Value</source>
        <translation>Значение pH</translation>
    </message>
    <message id="brivapp_calc_acl_cya_value">
        <source>Cyanuric Acid</source>
        <translation>Циануровая кислота</translation>
    </message>
    <message id="brivapp_calc_acl_acl_value_result">
        <source>Active Chlorine</source>
        <translation>Активный хлор</translation>
    </message>
    <message id="brivapp_calc_acl_footnote">
        <source>Calculations are done for samples at 25°C / 77°F. Accuracy is +- 10%.</source>
        <translation>Расчёты выполняются для проб при 25°C / 77°F. Точность +- 10%.</translation>
    </message>
    <message id="brivapp_calc_acl_descriptor">
        <source>Active chlorine is the part of the free chlorine that is present as hypochlorous acid (HOCl) and is not bound to cyanuric acid. It is what actually disinfects the water: a higher pH and more cyanuric acid leave less of the free chlorine active. Values from 0.05 to 3.0 ppm are the usual range for pool water.</source>
        <translation>Активный хлор — это часть свободного хлора, которая присутствует в виде хлорноватистой кислоты (HOCl) и не связана с циануровой кислотой. Именно он обеззараживает воду: чем выше pH и больше циануровой кислоты, тем меньшая часть свободного хлора остаётся активной. Обычный диапазон для воды бассейна — от 0.05 до 3.0 ppm.</translation>
    </message>
    <message id="desktop_sw_ble_connect_title">
        <source>Connect Photometer</source>
        <translation>Подключить фотометр</translation>
    </message>
    <message id="brivapp_text_adapt_offl">
        <source>Adapter offline</source>
        <translation>Адаптер отключён</translation>
    </message>
    <message id="brivapp_text_switch_on_bt">
        <source>Please switch on your Bluetooth adapter and push the scan button</source>
        <translation>Включите адаптер Bluetooth и нажмите кнопку поиска</translation>
    </message>
    <message id="desktop_ui_fragscan_scanning_dotdotdot">
        <source>Scanning...</source>
        <translation>Поиск...</translation>
    </message>
    <message id="brivapp_err_ble">
        <source>BLE Error</source>
        <translation>Ошибка BLE</translation>
    </message>
    <message id="desktop_vexamet_update_required_title">
        <source>Update required</source>
        <translation>Требуется обновление</translation>
    </message>
    <message id="desktop_vexamet_update_required_text">
        <source>Your Vexamet device is in bootloader mode and requires an update. Update now?</source>
        <translation>Ваш прибор Vexamet находится в режиме загрузчика и требует обновления. Обновить сейчас?</translation>
    </message>
    <message id="brivapp_fragment_chemistry_title">
        <source>Chemistry</source>
        <translation>Химия</translation>
    </message>
    <message id="brivapp_chemistry_parameter_calculators">
        <source>Calculators</source>
        <translation>Калькуляторы</translation>
    </message>
    <message id="brivapp_chemistry_rsilsi_button">
        <source>RSI/LSI Index</source>
        <translation>Индекс RSI/LSI</translation>
    </message>
    <message id="brivapp_chemistry_active_chlorine_button">
        <source>Active Chlorine</source>
        <translation>Активный хлор</translation>
    </message>
    <message id="brivapp_wtp_list_title">
        <source>Water Treatment Products</source>
        <translation>Средства для обработки воды</translation>
    </message>
    <message id="brivapp_chemistry_ideal_ranges_button">
        <source>Ideal Ranges</source>
        <translation>Идеальные диапазоны</translation>
    </message>
    <message id="brivapp_frag_idealranges_title">
        <source>Ideal Ranges</source>
        <translation>Идеальные диапазоны</translation>
    </message>
    <message id="desktop_ui_fragment_welcome_software_version">
        <source>Software version: </source>
        <translation>Версия программы: </translation>
    </message>
    <message id="desktop_ui_fragment_welcome_database_version">
        <source>Database version:</source>
        <translation>Версия базы данных:</translation>
    </message>
    <message id="desktop_sw_fraginit_starting_dotdotdot">
        <source>Starting Application...</source>
        <translation>Запуск приложения...</translation>
    </message>
    <message id="desktop_sw_fraginit_import_failed">
        <source>The older database could not be imported.</source>
        <translation>Не удалось импортировать старую базу данных.</translation>
    </message>
    <message id="desktop_sw_fraginit_skipped_time_missing">
        <source>without a time: %1</source>
        <translation>без времени: %1</translation>
    </message>
    <message id="desktop_sw_fraginit_skipped_time_integer">
        <source>with a number where the time belongs: %1</source>
        <translation>с числом на месте времени: %1</translation>
    </message>
    <message id="desktop_sw_fraginit_skipped_time_unreadable">
        <source>with a time that cannot be read: %1</source>
        <translation>с нечитаемым временем: %1</translation>
    </message>
    <message id="desktop_sw_fraginit_skipped_time_impossible">
        <source>with a date or time that does not exist: %1</source>
        <translation>с несуществующей датой или временем: %1</translation>
    </message>
    <message id="desktop_sw_fraginit_skipped_reference_missing">
        <source>whose account, parameter or method is missing: %1</source>
        <translation>без учётной записи, параметра или метода: %1</translation>
    </message>
    <message id="desktop_sw_fraginit_skipped" numerus="yes">
        <source>%n measurements of the older database were not imported:</source>
        <translation>
            <numerusform>%n измерение из старой базы данных не импортировано:</numerusform>
            <numerusform>%n измерения из старой базы данных не импортированы:</numerusform>
            <numerusform>%n измерений из старой базы данных не импортировано:</numerusform>
        </translation>
    </message>
    <message id="brivapp_mainmenu_accounts">
        <source>Accounts</source>
        <translation>Учётные записи</translation>
    </message>
    <message id="corbinel_mainmenu_newmeasurement">
        <source>New Measurement</source>
        <translation>Новое измерение</translation>
    </message>
    <message id="corbinel_mainmenu_cloud">
        <source>Cloud Service</source>
        <translation>Облачный сервис</translation>
    </message>
    <message id="corbinel_mainmenu_connect_device">
        <source>Connect Photometer</source>
        <translation>Подключить фотометр</translation>
    </message>
    <message id="brivapp_mainmenu_your_device">
        <source>Your Device</source>
        <translation>Ваш прибор</translation>
    </message>
    <message id="brivapp_mainmenu_chemistry">
        <source>Chemistry</source>
        <translation>Химия</translation>
    </message>
    <message id="brivapp_mainmenu_settings">
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message id="brivapp_mainmenu_support">
        <source>Support</source>
        <translation>Поддержка</translation>
    </message>
    <message id="desktop_ui_revisions_title">
        <source>Edit History</source>
        <translation>История изменений</translation>
    </message>
    <message id="brivapp_fragment_measfilter_title">
        <source>Set Filter</source>
        <translation>Настроить фильтр</translation>
    </message>
    <message id="brivapp_measfilter_is_active">
        <source>Filter Active</source>
        <translation>Фильтр активен</translation>
    </message>
    <message id="brivapp_measfilter_by_range">
        <source>Filter Under/Overrange</source>
        <translation>Фильтр: вне диапазона</translation>
    </message>
    <message id="brivapp_measfilter_by_time_recent">
        <source>Filter by time</source>
        <translation>Фильтр по времени</translation>
    </message>
    <message id="brivapp_measfilter_by_time_span">
        <source>Filter by timespan</source>
        <translation>Фильтр по периоду</translation>
    </message>
    <message id="brivapp_measfilter_by_parameter">
        <source>Filter by parameter</source>
        <translation>Фильтр по параметру</translation>
    </message>
    <message id="brivapp_measfilter_recent_last_week">
        <source>Last Week</source>
        <translation>Последняя неделя</translation>
    </message>
    <message id="brivapp_measfilter_recent_last_month">
        <source>Last Month</source>
        <translation>Последний месяц</translation>
    </message>
    <message id="brivapp_measfilter_recent_last_year">
        <source>Last Year</source>
        <translation>Последний год</translation>
    </message>
    <message id="brivapp_measfilter_date_select_begin">
        <source>Start Date:</source>
        <translation>Дата начала:</translation>
    </message>
    <message id="brivapp_measfilter_date_select_end">
        <source>End Date:</source>
        <translation>Дата окончания:</translation>
    </message>
    <message id="brivapp_measfilter_date_error_range_title">
        <source>Invalid Timeframe!</source>
        <translation>Недопустимый период!</translation>
    </message>
    <message id="brivapp_measfilter_date_error_range_body">
        <source>The start date must be earlier than the end date.</source>
        <translation>Дата начала должна быть раньше даты окончания.</translation>
    </message>
    <message id="brivapp_fragment_account_details_title">
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message id="desktop_ui_measurement_scenario">
        <source>Method</source>
        <translation>Метод</translation>
    </message>
    <message id="desktop_ui_measurement_parameter">
        <source>Parameter</source>
        <translation>Параметр</translation>
    </message>
    <message id="desktop_ui_measurement_valid_range">
        <source>Test Range</source>
        <translation>Диапазон измерения</translation>
    </message>
    <message id="desktop_ui_measurement_user_range">
        <source>Ideal Range</source>
        <translation>Идеальный диапазон</translation>
    </message>
    <message id="desktop_ui_measurement_result_value">
        <source>Result Value</source>
        <translation>Результат</translation>
    </message>
    <message id="desktop_ui_measurement_result_status">
        <source>Result Status</source>
        <translation>Статус результата</translation>
    </message>
    <message id="desktop_ui_measurement_time_taken">
        <source>Time Taken</source>
        <translation>Время измерения</translation>
    </message>
    <message id="desktop_ui_measurement_device_serial">
        <source>Device S/N</source>
        <translation>S/N прибора</translation>
    </message>
    <message id="desktop_ui_measurement_time_changed">
        <source>Last changed</source>
        <translation>Последнее изменение</translation>
    </message>
    <message id="desktop_ui_measurement_comment">
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message id="desktop_ui_result_edit_result">
        <source>Edit result</source>
        <translation>Изменить результат</translation>
    </message>
    <message id="brivapp_measure_comment_title">
        <source>Comment</source>
        <translation>Комментарий</translation>
    </message>
    <message id="desktop_ui_result_dosage_recommendation">
        <source>Dosage recommendation</source>
        <translation>Рекомендация по дозировке</translation>
    </message>
    <message id="brivapp_idealranges_activeset">
        <source>Set Ideal Ranges</source>
        <translation>Задать идеальные диапазоны</translation>
    </message>
    <message id="desktop_ui_result_idealrange_not_set">
        <source>not set</source>
        <translation>не задан</translation>
    </message>
    <message id="brivapp_dialog_enter_new_value">
        <source>Enter new Value</source>
        <translation>Введите новое значение</translation>
    </message>
    <message id="brivapp_enter_ideal_min_title">
        <source>Ideal Range MIN</source>
        <translation>Идеальный диапазон: MIN</translation>
    </message>
    <message id="brivapp_enter_ideal_min_body">
        <source>Enter new ideal minimum Value</source>
        <translation>Введите новый идеальный минимум</translation>
    </message>
    <message id="brivapp_enter_ideal_max_title">
        <source>Ideal Range MAX</source>
        <translation>Идеальный диапазон: MAX</translation>
    </message>
    <message id="brivapp_enter_ideal_max_body">
        <source>Enter new ideal maximum Value</source>
        <translation>Введите новый идеальный максимум</translation>
    </message>
    <message id="brivapp_editvalue_title">
        <source>Edit value</source>
        <translation>Изменить значение</translation>
    </message>
    <message id="brivapp_edotvalue_body">
        <source>Enter new value</source>
        <translation>Введите новое значение</translation>
    </message>
    <message id="brivapp_measure_comment_body">
        <source>Enter new comment text</source>
        <translation>Введите новый комментарий</translation>
    </message>
    <message id="desktop_ui_dsr_error_range_title">
        <source>Value out of range</source>
        <translation>Значение вне диапазона</translation>
    </message>
    <message id="desktop_ui_dsr_error_range_body">
        <source>Cannot give a dosage recommendation for result values out of range.</source>
        <translation>Невозможно дать рекомендацию по дозировке для результатов вне диапазона.</translation>
    </message>
    <message id="desktop_ui_dsr_error_nopool_title">
        <source>No water-source</source>
        <translation>Нет водоёма</translation>
    </message>
    <message id="desktop_ui_dsr_error_nopool_body">
        <source>No water-source set up for this account.</source>
        <translation>Для этой учётной записи не задан водоём.</translation>
    </message>
    <message id="brivapp_measurement_dsr_target_value_title">
        <source>Dosage Recommandation</source>
        <translation>Рекомендация по дозировке</translation>
    </message>
    <message id="brivapp_measurement_dsr_target_value_text">
        <source>Enter desired value:</source>
        <translation>Введите желаемое значение:</translation>
    </message>
    <message id="desktop_ui_dsr_none_found_body">
        <source>No chemicals found to %a this parameter. Navigate to Chemicals to create one.</source>
        <translation>Не найдено средств с действием «%a» для этого параметра. Создайте средство в разделе «Средства для обработки воды».</translation>
    </message>
    <message id="desktop_ui_dsr_none_found_title">
        <source>No chemicals found</source>
        <translation>Средства не найдены</translation>
    </message>
    <message id="desktop_sw_fragmeasurements_details">
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message id="corbinel_measures_tab_title_measurements">
        <source>Measurements</source>
        <translation>Измерения</translation>
    </message>
    <message id="corbinel_measures_tab_title_details">
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message id="desktop_ui_measurements_saved">
        <source>Measurements saved:</source>
        <translation>Сохранено измерений:</translation>
    </message>
    <message id="desktop_ui_measurements_activity">
        <source>Activity:</source>
        <translation>Активность:</translation>
    </message>
    <message id="brivapp_measures_filter_active_notice">
        <source>Filter is active!</source>
        <translation>Фильтр активен!</translation>
    </message>
    <message id="brivapp_measures_delete_all_body" numerus="yes">
        <source>Are you sure you want to delete %n measurement(s)?</source>
        <translation>
            <numerusform>Вы действительно хотите удалить %n измерение?</numerusform>
            <numerusform>Вы действительно хотите удалить %n измерения?</numerusform>
            <numerusform>Вы действительно хотите удалить %n измерений?</numerusform>
        </translation>
    </message>
    <message id="brivapp_measures_delete_question_title">
        <source>Delete Measurements</source>
        <translation>Удалить измерения</translation>
    </message>
    <message id="brivapp_measures_delete_all_question_body">
        <source>Are you sure you want to delete all measurements of this account?</source>
        <translation>Вы действительно хотите удалить все измерения этой учётной записи?</translation>
    </message>
    <message id="brivapp_measures_delete_account_title">
        <source>Delete Account</source>
        <translation>Удалить учётную запись</translation>
    </message>
    <message id="brivapp_measures_delete_account_body">
        <source>Are you sure you want to delete this account?</source>
        <translation>Вы действительно хотите удалить эту учётную запись?</translation>
    </message>
    <message id="brivapp_manual_select_parameter_title">
        <source>Select Parameter</source>
        <translation>Выбрать параметр</translation>
    </message>
    <message id="brivapp_newresult_setvalue_title">
        <source>Select Value</source>
        <translation>Выбрать значение</translation>
    </message>
    <message id="brivapp_newresult_setvalue_body">
        <source>Set Value</source>
        <translation>Задать значение</translation>
    </message>
    <message id="corbinel_fragment_newmeasurement_ribbon">
        <source>New Measurement</source>
        <translation>Новое измерение</translation>
    </message>
    <message id="corbinel_account_measures_move">
        <source>Move Measurements</source>
        <translation>Переместить измерения</translation>
    </message>
    <message id="corbinel_account_measures_delete">
        <source>Delete Measurements</source>
        <translation>Удалить измерения</translation>
    </message>
    <message id="corbinel_account_detail_delete">
        <source>Delete Account</source>
        <translation>Удалить учётную запись</translation>
    </message>
    <message id="desktop_sw_manual_result_title">
        <source>Manual Result</source>
        <translation>Ручной ввод результата</translation>
    </message>
    <message id="corbinel_fragment_newmeasurement_title">
        <source>New Measurement</source>
        <translation>Новое измерение</translation>
    </message>
    <message id="desktop_sw_newmeasure_remotecontrol">
        <source>Remote Control</source>
        <translation>Дистанционное управление</translation>
    </message>
    <message id="desktop_sw_newmeasure_manualresult">
        <source>Add Result</source>
        <translation>Добавить результат</translation>
    </message>
    <message id="desktop_sw_newmeasure_sel_account">
        <source>Selected Account:</source>
        <translation>Выбранная учётная запись:</translation>
    </message>
    <message id="desktop_sw_newmeasure_sel_method">
        <source>Selected Method:</source>
        <translation>Выбранный метод:</translation>
    </message>
    <message id="desktop_sw_newmeasure_req_reagents">
        <source>Required Reagents:</source>
        <translation>Необходимые реагенты:</translation>
    </message>
    <message id="desktop_sw_newmeasure_sel_parameter">
        <source>Selected Parameter:</source>
        <translation>Выбранный параметр:</translation>
    </message>
    <message id="desktop_sw_newmeasure_sel_testrange">
        <source>Test Range:</source>
        <translation>Диапазон измерения:</translation>
    </message>
    <message id="desktop_ui_idealrange_setmin">
        <source>Set Ideal Minimum</source>
        <translation>Задать идеальный минимум</translation>
    </message>
    <message id="desktop_ui_idealrange_setmax">
        <source>Set Ideal Maximum</source>
        <translation>Задать идеальный максимум</translation>
    </message>
    <message id="desktop_sw_vexamet_remote_notconnected_title">
        <source>Not Connected</source>
        <translation>Нет подключения</translation>
    </message>
    <message id="desktop_sw_vexamet_remote_notconnected_text">
        <source>Not connected to a Vexamet device or Vexamet not ready.</source>
        <translation>Нет подключения к прибору Vexamet или Vexamet не готов.</translation>
    </message>
    <message id="desktop_sw_manual_new_result_text">
        <source>Insert a new result with the chosen value</source>
        <translation>Добавить новый результат с выбранным значением</translation>
    </message>
    <message id="desktop_sw_manual_result_text">
        <source>New result added.</source>
        <translation>Новый результат добавлен.</translation>
    </message>
    <message id="desktop_ui_fragment_parameters">
        <source>Parameters</source>
        <translation>Параметры</translation>
    </message>
    <message id="brivapp_calc_rsi_descriptor_new">
        <source>Langelier Saturation Index (LSI)
More information on these values are available on our website at %a</source>
        <translation>Индекс насыщения Ланжелье (LSI)
Подробнее об этих значениях — на нашем сайте: %a</translation>
    </message>
    <message id="brivapp_fragment_rsilsi_title">
        <source>Index Calculation</source>
        <translation>Расчёт индекса</translation>
    </message>
    <message id="desktop_ui_toolbox_rsipsi_temperature_C">
        <source>Temperature (°C)</source>
        <translation>Температура (°C)</translation>
    </message>
    <message id="desktop_ui_toolbox_rsipsi_phvalue">
        <source>pH Value</source>
        <translation>Значение pH</translation>
    </message>
    <message id="desktop_ui_toolbox_rsipsi_alkalinity">
        <source>Alkalinity (CaCO3 ppm)</source>
        <translation>Щёлочность (CaCO3 ppm)</translation>
    </message>
    <message id="desktop_ui_toolbox_rsipsi_hardness">
        <source>Hardness (Ca2+ ppm)</source>
        <translation>Жёсткость (Ca2+ ppm)</translation>
    </message>
    <message id="desktop_ui_toolbox_rsipsi_tdsolids">
        <source>Total dissolved solids</source>
        <translation>Общее солесодержание</translation>
    </message>
    <message id="brivapp_calc_rsi_phs_result_label">
        <source>pHs Value</source>
        <translation>Значение pHs</translation>
    </message>
    <message id="brivapp_calc_rsi_lsi_result_label">
        <source>Langelier Saturation Index</source>
        <translation>Индекс насыщения Ланжелье</translation>
    </message>
    <message id="brivapp_calc_rsi_rsi_result_label">
        <source>Ryznar Stability Index</source>
        <translation>Индекс стабильности Ризнера</translation>
    </message>
    <message id="desktop_sw_fragment_accountselect_title">
        <source>Select Account</source>
        <translation>Выбрать учётную запись</translation>
    </message>
    <message id="corbinel_fragment_datetime_title">
        <source>Date and Time</source>
        <translation>Дата и время</translation>
    </message>
    <message id="desktop_sw_select_method_title">
        <source>Select Method</source>
        <translation>Выбрать метод</translation>
    </message>
    <message id="desktop_ui_mainmenu_setup">
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message id="shell_screen_not_available">
        <source>This screen is not available in this version.</source>
        <translation>Этот экран недоступен в данной версии.</translation>
    </message>
    <message id="brivapp_frag_support_title">
        <source>Support</source>
        <translation>Поддержка</translation>
    </message>
    <message id="desktop_ui_support_manuals_vx">
        <source>Vexamet User Manuals</source>
        <translation>Руководства Vexamet</translation>
    </message>
    <message id="desktop_ui_support_manuals_brivola">
        <source>Brivola User Manuals</source>
        <translation>Руководства Brivola</translation>
    </message>
    <message id="desktop_ui_support_manuals_morlent">
        <source>Morlent Pro User Manual</source>
        <translation>Руководство Morlent Pro</translation>
    </message>
    <message id="desktop_ui_support_manuals_vx_head">
        <source>Vexamet Web</source>
        <translation>Vexamet в интернете</translation>
    </message>
    <message id="desktop_ui_support_manuals_vx_btn">
        <source>Vexamet Website</source>
        <translation>Сайт Vexamet</translation>
    </message>
    <message id="desktop_ui_support_manuals_pool_head">
        <source>Brivola Web</source>
        <translation>Brivola в интернете</translation>
    </message>
    <message id="desktop_ui_support_manuals_brivola_btn">
        <source>Brivola Website</source>
        <translation>Сайт Brivola</translation>
    </message>
    <message id="desktop_ui_support_manual_brivola_faqbtn">
        <source>Brivola FAQ</source>
        <translation>Вопросы и ответы Brivola</translation>
    </message>
    <message id="desktop_ui_support_manuals_morlent_head">
        <source>Morlent Pro Web</source>
        <translation>Morlent Pro в интернете</translation>
    </message>
    <message id="desktop_ui_support_manuals_morlent_btn">
        <source>Morlent Pro Website</source>
        <translation>Сайт Morlent Pro</translation>
    </message>
    <message id="desktop_ui_support_manuals_yt_head">
        <source>Youtube Channels</source>
        <translation>Каналы YouTube</translation>
    </message>
    <message id="desktop_ui_support_manuals_yt_vexamet">
        <source>Vexamet Channel</source>
        <translation>Канал Vexamet</translation>
    </message>
    <message id="desktop_ui_support_manuals_yt_brivola">
        <source>Brivola Channel</source>
        <translation>Канал Brivola</translation>
    </message>
    <message id="desktop_ui_support_manuals_yt_morlent">
        <source>Morlent Channel</source>
        <translation>Канал Morlent</translation>
    </message>
    <message id="desktop_ui_swupdate_downloading">
        <source>Downloading Update...</source>
        <translation>Загрузка обновления...</translation>
    </message>
    <message id="vexamet_info_fragmenttitle">
        <source>Your Vexamet</source>
        <translation>Ваш Vexamet</translation>
    </message>
    <message id="desktop_sw_vxinfo_dotmenu_syncdata">
        <source>Synchronize Data</source>
        <translation>Синхронизировать данные</translation>
    </message>
    <message id="desktop_sw_vxinfo_dotmenu_setdevname">
        <source> Set device name</source>
        <translation> Задать имя прибора</translation>
    </message>
    <message id="desktop_sw_vxinfo_dotmenu_calibrate">
        <source>Calibration</source>
        <translation>Калибровка</translation>
    </message>
    <message id="desktop_sw_vxinfo_dotmenu_devupdate">
        <source>Device Update</source>
        <translation>Обновление прибора</translation>
    </message>
    <message id="desktop_sw_vxinfo_dotmenu_clearmeasures">
        <source>Clear Measurements</source>
        <translation>Очистить измерения</translation>
    </message>
    <message id="desktop_sw_vxinfo_dotmenu_disconnectdev">
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message id="desktop_sw_vxinfo_form_overview_title">
        <source>Overview</source>
        <translation>Обзор</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_devname">
        <source>Device Name</source>
        <translation>Имя прибора</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_devmac">
        <source>MAC Address</source>
        <translation>MAC-адрес</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_devbattery">
        <source>Battery Status</source>
        <translation>Заряд батареи</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_dev_accounts">
        <source>Accounts</source>
        <translation>Учётные записи</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_dev_measures">
        <source>Measurements</source>
        <translation>Измерения</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_dev_serial_number">
        <source>Serial Number</source>
        <translation>Серийный номер</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_dev_fw_version">
        <source>Firmware Version</source>
        <translation>Версия прошивки</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_dev_fw_version_available">
        <source>Available Update</source>
        <translation>Доступное обновление</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_dev_db_version">
        <source>Database Version</source>
        <translation>Версия базы данных</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_dev_db_version_available">
        <source>Available Update</source>
        <translation>Доступное обновление</translation>
    </message>
    <message id="desktop_sw_vxinfo_tab_overview_title">
        <source>Overview</source>
        <translation>Обзор</translation>
    </message>
    <message id="desktop_ui_vexamet_name_changed_title">
        <source>Name changed</source>
        <translation>Имя изменено</translation>
    </message>
    <message id="desktop_ui_vexamet_name_changed_body">
        <source>The Vexamet was renamed to: %a</source>
        <translation>Vexamet переименован в: %a</translation>
    </message>
    <message id="corbinel_import_data_vexamet_title">
        <source>Import Measurement Data</source>
        <translation>Импорт данных измерений</translation>
    </message>
    <message id="corbinel_import_data_vexamet_body_1" numerus="yes">
        <source>Import %n new accounts and %b new measurements?</source>
        <translation>
            <numerusform>Импортировать %n новую учётную запись и новые измерения (%b)?</numerusform>
            <numerusform>Импортировать %n новые учётные записи и новые измерения (%b)?</numerusform>
            <numerusform>Импортировать %n новых учётных записей и новые измерения (%b)?</numerusform>
        </translation>
    </message>
    <message id="corbinel_import_data_vexamet_body_2" numerus="yes">
        <source>Import %n new measurements?</source>
        <translation>
            <numerusform>Импортировать %n новое измерение?</numerusform>
            <numerusform>Импортировать %n новых измерения?</numerusform>
            <numerusform>Импортировать %n новых измерений?</numerusform>
        </translation>
    </message>
    <message id="corbinel_import_data_vexamet_body_3">
        <source>Delete imported data from the Vexamet?</source>
        <translation>Удалить импортированные данные из Vexamet?</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_import_cleardata_title">
        <source>Import data</source>
        <translation>Импорт данных</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_import_cleardata_text">
        <source>Clear data from the Vexamet after importing?</source>
        <translation>Очистить данные в Vexamet после импорта?</translation>
    </message>
    <message id="desktop_sw_vxinfo_rename_title">
        <source>Enter a new Name</source>
        <translation>Введите новое имя</translation>
    </message>
    <message id="desktop_sw_vxinfo_rename_text">
        <source>Enter a new name for your Vexamet.</source>
        <translation>Введите новое имя для вашего Vexamet.</translation>
    </message>
    <message id="desktop_sw_vxinfo_rename_error_title">
        <source>Device Rename Error</source>
        <translation>Ошибка переименования прибора</translation>
    </message>
    <message id="desktop_sw_vxinfo_rename_error_text">
        <source>Given name too long! Enter 24 characters or less.

</source>
        <translation>Имя слишком длинное! Введите не более 24 символов.

</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_update_already_done_dlg_title">
        <source>Already up to date</source>
        <translation>Обновления не требуются</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_update_already_done_dlg_text">
        <source>Your Vexamet device already has the latest updates installed!</source>
        <translation>На вашем приборе Vexamet уже установлены последние обновления!</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_update_dlg_title">
        <source>Update Vexamet</source>
        <translation>Обновить Vexamet</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_update_dlg_text">
        <source>Make sure the Vexamets batteries are charged or the A/C connector is plugged in. Update now?</source>
        <translation>Убедитесь, что батареи Vexamet заряжены или подключён сетевой адаптер. Обновить сейчас?</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_clear_meas_dlg_title">
        <source>Clear all measurements</source>
        <translation>Очистить все измерения</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_clear_meas_dlg_text">
        <source>Delete all saved measurements from the Vexamet?</source>
        <translation>Удалить все сохранённые измерения из Vexamet?</translation>
    </message>
    <message id="brivapp_fragment_wtp_detail_title">
        <source>Details</source>
        <translation>Подробности</translation>
    </message>
    <message id="desktop_ui_wtpdialog_name_placeholder">
        <source>my chemical</source>
        <translation>моё средство</translation>
    </message>
    <message id="desktop_ui_wtpdialog_group">
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message id="desktop_ui_wtpdialog_name">
        <source>Chemical Name</source>
        <translation>Название средства</translation>
    </message>
    <message id="desktop_ui_wtpdialog_effect">
        <source>Effect</source>
        <translation>Действие</translation>
    </message>
    <message id="desktop_ui_wtpdialog_type">
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message id="desktop_ui_wtpdialog_amount">
        <source>Amount</source>
        <translation>Количество</translation>
    </message>
    <message id="desktop_ui_wtpdialog_unit">
        <source>Unit</source>
        <translation>Ед. изм.</translation>
    </message>
    <message id="desktop_ui_wtpdialog_eff_volume">
        <source>Effected water volume</source>
        <translation>Обрабатываемый объём воды</translation>
    </message>
    <message id="desktop_ui_wtpdialog_eff_volume_unit">
        <source>Water volume unit</source>
        <translation>Единица объёма воды</translation>
    </message>
    <message id="desktop_ui_wtpdialog_btn_save">
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message id="desktop_ui_wtpdialog_result_text">
        <source>%amount %userunit change the parameter by:</source>
        <translation>%amount %userunit изменяют параметр на:</translation>
    </message>
    <message id="desktop_ui_wtpdialog_btn_cancel">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="desktop_ui_wtpdialog_title_edit">
        <source>Edit water treatment chemicals</source>
        <translation>Изменить средство для обработки воды</translation>
    </message>
    <message id="desktop_ui_wtpdialog_btn_close">
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message id="desktop_ui_wtpdialog_title_new">
        <source>Add water treatment chemicals</source>
        <translation>Добавить средство для обработки воды</translation>
    </message>
    <message id="desktop_ui_wtpdialog_field_invalid_title">
        <source>Field invalid</source>
        <translation>Недопустимое поле</translation>
    </message>
    <message id="desktop_ui_wtpdialog_field_invalid_body">
        <source>The chemical name must not be empty.</source>
        <translation>Название средства не может быть пустым.</translation>
    </message>
    <message id="desktop_ui_wtpdialog_close_changed_title">
        <source>Unsaved changes</source>
        <translation>Несохранённые изменения</translation>
    </message>
    <message id="desktop_ui_wtpdialog_close_changed_body">
        <source>You have unsaved changes, are you sure you want to close without saving?</source>
        <translation>Есть несохранённые изменения. Вы действительно хотите закрыть без сохранения?</translation>
    </message>
    <message id="desktop_ui_wtp_delete_title">
        <source>Delete product</source>
        <translation>Удалить средство</translation>
    </message>
    <message id="desktop_ui_wtp_delete_text">
        <source>Delete this item?</source>
        <translation>Удалить этот элемент?</translation>
    </message>
    <message id="brivapp_chemistry_wtp_header">
        <source>Custom Products</source>
        <translation>Собственные средства</translation>
    </message>
    <message id="screen_name_init">
        <source>Start</source>
        <translation>Запуск</translation>
    </message>
    <message id="screen_name_mainmenu">
        <source>Main menu</source>
        <translation>Главное меню</translation>
    </message>
    <message id="screen_name_newmeasurement">
        <source>New measurement</source>
        <translation>Новое измерение</translation>
    </message>
    <message id="screen_name_setup">
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message id="screen_name_support">
        <source>Support</source>
        <translation>Поддержка</translation>
    </message>
    <message id="screen_name_parameters">
        <source>Parameters and methods</source>
        <translation>Параметры и методы</translation>
    </message>
    <message id="screen_name_cloud">
        <source>Cloud login</source>
        <translation>Вход в облако</translation>
    </message>
    <message id="screen_name_cloudworking">
        <source>Cloud operation</source>
        <translation>Облачная операция</translation>
    </message>
    <message id="screen_name_cloudaccount">
        <source>Cloud account</source>
        <translation>Облачная учётная запись</translation>
    </message>
    <message id="screen_name_cloudsharing">
        <source>Data sharing</source>
        <translation>Общий доступ к данным</translation>
    </message>
    <message id="screen_name_chemistry">
        <source>Chemistry</source>
        <translation>Химия</translation>
    </message>
    <message id="screen_name_rsilsi">
        <source>Saturation index</source>
        <translation>Индекс насыщения</translation>
    </message>
    <message id="screen_name_idealranges">
        <source>Ideal ranges</source>
        <translation>Идеальные диапазоны</translation>
    </message>
    <message id="screen_name_activechlorine">
        <source>Active chlorine</source>
        <translation>Активный хлор</translation>
    </message>
    <message id="screen_name_wtplist">
        <source>Water-treatment products</source>
        <translation>Средства для обработки воды</translation>
    </message>
    <message id="screen_name_wtpdetail">
        <source>Water-treatment product</source>
        <translation>Средство для обработки воды</translation>
    </message>
    <message id="screen_name_accounts">
        <source>Accounts</source>
        <translation>Учётные записи</translation>
    </message>
    <message id="screen_name_account">
        <source>Account</source>
        <translation>Учётная запись</translation>
    </message>
    <message id="screen_name_measurements">
        <source>Measurements</source>
        <translation>Измерения</translation>
    </message>
    <message id="screen_name_measfilter">
        <source>Measurement filter</source>
        <translation>Фильтр измерений</translation>
    </message>
    <message id="screen_name_measurement">
        <source>Measurement</source>
        <translation>Измерение</translation>
    </message>
    <message id="screen_name_blescan">
        <source>Scan and connect</source>
        <translation>Поиск и подключение</translation>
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
        <translation>Дистанционное измерение</translation>
    </message>
    <message id="screen_name_vexametbootldr">
        <source>Vexamet update</source>
        <translation>Обновление Vexamet</translation>
    </message>
    <message id="screen_name_vexametcalibrate">
        <source>Vexamet calibration</source>
        <translation>Калибровка Vexamet</translation>
    </message>
    <message id="screen_name_selectmethod">
        <source>Select method</source>
        <translation>Выбрать метод</translation>
    </message>
    <message id="screen_name_selectdatetime">
        <source>Date and time</source>
        <translation>Дата и время</translation>
    </message>
    <message id="screen_name_selectaccount">
        <source>Select account</source>
        <translation>Выбрать учётную запись</translation>
    </message>
    <message id="corbinel_num_measurements_none">
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message id="corbinel_last_measurement_never">
        <source>never</source>
        <translation>никогда</translation>
    </message>
    <message id="corbinel_accountlistitem_measurements">
        <source>Measurements:</source>
        <translation>Измерения:</translation>
    </message>
    <message id="brivapp_calc_status_enabled">
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message id="brivapp_calc_status_disabled">
        <source>Disabled</source>
        <translation>Отключено</translation>
    </message>
    <message id="desktop_ui_paramsearchbox_search">
        <source>Search:</source>
        <translation>Поиск:</translation>
    </message>
    <message id="desktop_ui_select">
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message id="desktop_ui_paramsearchbox_unfoldall">
        <source>Unfold all</source>
        <translation>Развернуть все</translation>
    </message>
    <message id="desktop_ui_paramsearchbox_foldall">
        <source>Fold all</source>
        <translation>Свернуть все</translation>
    </message>
    <message id="brivapp_text_connectingp">
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
    <message id="desktop_ui_fragblescan_scan_vexamet">
        <source>Scan Vexamet</source>
        <translation>Найти Vexamet</translation>
    </message>
    <message id="brivapp_btn_scan">
        <source>Scan</source>
        <translation>Поиск</translation>
    </message>
    <message id="brivapp_idealranges_parameter">
        <source>Parameter:</source>
        <translation>Параметр:</translation>
    </message>
    <message id="brivapp_idealranges_limitrange">
        <source>Limit Range:</source>
        <translation>Пределы диапазона:</translation>
    </message>
    <message id="brivapp_idealranges_checktext">
        <source>Set on import</source>
        <translation>Задавать при импорте</translation>
    </message>
    <message id="desktop_ui_internetmp_update_server">
        <source>Update Server</source>
        <translation>Сервер обновлений</translation>
    </message>
    <message id="desktop_ui_update_working_dotdotdot">
        <source>Working...</source>
        <translation>Выполняется...</translation>
    </message>
    <message id="desktop_ui_internetmp_update_status">
        <source>Update available</source>
        <translation>Доступно обновление</translation>
    </message>
    <message id="desktop_ui_internetmp_cloud_status">
        <source>Cloud Server</source>
        <translation>Облачный сервер</translation>
    </message>
    <message id="desktop_ui_mainmenusub_cloud_unsychronized">
        <source>Unsynchronized...</source>
        <translation>Не синхронизировано...</translation>
    </message>
    <message id="desktop_ui_vmp_software">
        <source>Software version</source>
        <translation>Версия программы</translation>
    </message>
    <message id="desktop_ui_vmp_database">
        <source>Database version</source>
        <translation>Версия базы данных</translation>
    </message>
    <message id="desktop_ui_internetmp_cloud_status_signed_in">
        <source>Signed in</source>
        <translation>Вход выполнен</translation>
    </message>
    <message id="desktop_ui_internetmp_cloud_status_disabled">
        <source>Disabled</source>
        <translation>Отключено</translation>
    </message>
    <message id="desktop_ui_updater_available_yes">
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message id="desktop_ui_updater_available_server_online">
        <source>Online</source>
        <translation>В сети</translation>
    </message>
    <message id="desktop_ui_updater_available_no">
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message id="desktop_ui_updater_error">
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message id="desktop_ui_settings_operator_name">
        <source>Operator Name</source>
        <translation>Имя оператора</translation>
    </message>
    <message id="desktop_ui_revision_th_rvtime">
        <source>Edit Date: %a</source>
        <translation>Дата изменения: %a</translation>
    </message>
    <message id="desktop_ui_revision_tb_changed">
        <source>Changed %a</source>
        <translation>Изменено: %a</translation>
    </message>
    <message id="desktop_ui_revision_tb_prevv">
        <source>Previous Value: %a</source>
        <translation>Прежнее значение: %a</translation>
    </message>
    <message id="desktop_ui_revision_tb_newv">
        <source>New Value: %a</source>
        <translation>Новое значение: %a</translation>
    </message>
    <message id="desktop_ui_db_import_restore_title">
        <source>Restore Database Backup</source>
        <translation>Восстановить базу данных из резервной копии</translation>
    </message>
    <message id="desktop_ui_settings_save_btn">
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message id="desktop_sw_settings_profile_title">
        <source>Profile Settings</source>
        <translation>Настройки профиля</translation>
    </message>
    <message id="desktop_ui_settings_language_select">
        <source>Application Language</source>
        <translation>Язык приложения</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_title">
        <source>Database Setup</source>
        <translation>Настройка базы данных</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbexport">
        <source>Database Export</source>
        <translation>Экспорт базы данных</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbexport_text">
        <source>Saves a complete copy of the database (accounts, measurements, products and settings) to a file of your choice. Keep it somewhere safe to restore it later or on another computer.</source>
        <translation>Сохраняет полную копию базы данных (учётные записи, измерения, средства и настройки) в выбранный вами файл. Храните её в надёжном месте, чтобы позже восстановить данные или перенести их на другой компьютер.</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbexport_btn">
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbimport">
        <source>Database Import</source>
        <translation>Импорт базы данных</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbimport_text">
        <source>Replaces the current database with a backup saved on this page. Everything stored since that backup is lost; the application restarts afterwards.</source>
        <translation>Заменяет текущую базу данных резервной копией, сохранённой на этой странице. Всё, что было сохранено после создания этой копии, будет потеряно; затем приложение перезапустится.</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbimport_btn">
        <source>Restore</source>
        <translation>Восстановить</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbreset">
        <source>Database Reset</source>
        <translation>Сброс базы данных</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbreset_text">
        <source>Deletes all accounts, measurements, water-treatment products and data shares on this computer and logs out of the cloud. Your settings are kept.</source>
        <translation>Удаляет все учётные записи, измерения, средства для обработки воды и общий доступ к данным на этом компьютере и выполняет выход из облака. Ваши настройки сохраняются.</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbreset_btn">
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
    <message id="desktop_ui_settings_input_error_title">
        <source>Input error</source>
        <translation>Ошибка ввода</translation>
    </message>
    <message id="desktop_ui_settings_input_error_opname_empty">
        <source>Operator Name must not be empty.</source>
        <translation>Имя оператора не может быть пустым.</translation>
    </message>
    <message id="desktop_ui_config_application_restart_title">
        <source>Restart required</source>
        <translation>Требуется перезапуск</translation>
    </message>
    <message id="desktop_ui_config_application_restart_body">
        <source>The application must be restarted for the changes to take effect. Restart now?</source>
        <translation>Чтобы изменения вступили в силу, необходимо перезапустить приложение. Перезапустить сейчас?</translation>
    </message>
    <message id="desktop_ui_db_export_backup_title">
        <source>Create Database Backup</source>
        <translation>Создать резервную копию базы данных</translation>
    </message>
    <message id="desktop_ui_db_export_error_copy_failed">
        <source>Database backup failed! Make sure you have enough disc space available and have the required permissions to write at the target location.</source>
        <translation>Не удалось создать резервную копию базы данных! Убедитесь, что на диске достаточно места и у вас есть права на запись в целевое расположение.</translation>
    </message>
    <message id="desktop_ui_db_import_export_success">
        <source>Database backup saved to: %a</source>
        <translation>Резервная копия базы данных сохранена: %a</translation>
    </message>
    <message id="desktop_ui_db_import_restore_warning">
        <source>This operation will overwrite your current database and replace it with your backup file!</source>
        <translation>Эта операция перезапишет текущую базу данных данными из файла резервной копии!</translation>
    </message>
    <message id="desktop_sw_dbimport_failed_title">
        <source>Import failed</source>
        <translation>Ошибка импорта</translation>
    </message>
    <message id="desktop_sw_dbimport_failed_text">
        <source>Database import failed. Make sure the database was created from a Tellamo backup!</source>
        <translation>Не удалось импортировать базу данных. Убедитесь, что база данных создана из резервной копии Tellamo!</translation>
    </message>
    <message id="desktop_ui_db_import_restore_success">
        <source>Database successfully restored. The application will now restart.</source>
        <translation>База данных успешно восстановлена. Приложение будет перезапущено.</translation>
    </message>
    <message id="desktop_sw_resetdb_title">
        <source>Reset Database</source>
        <translation>Сброс базы данных</translation>
    </message>
    <message id="desktop_sw_resetdb_text">
        <source>All accounts, measurements, water-treatment products and data shares on this computer will be deleted, and the cloud login is removed. Your settings are kept. Data in your cloud account is not affected. Reset the database now?</source>
        <translation>Все учётные записи, измерения, средства для обработки воды и общий доступ к данным на этом компьютере будут удалены, а данные для входа в облако — стёрты. Ваши настройки сохранятся. Данные в вашей облачной учётной записи не затрагиваются. Сбросить базу данных сейчас?</translation>
    </message>
    <message id="desktop_sw_dbreset_title">
        <source>Reset Database</source>
        <translation>Сброс базы данных</translation>
    </message>
    <message id="desktop_sw_dbreset_text">
        <source>Database has been reset. Please restart the application.</source>
        <translation>База данных сброшена. Перезапустите приложение.</translation>
    </message>
    <message id="desktop_sw_dbreset_failed_text">
        <source>The database could not be reset: %1</source>
        <translation>Не удалось сбросить базу данных: %1</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_clear_one_meas_dlg_title">
        <source>Clear account measurements</source>
        <translation>Очистить измерения учётной записи</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_clear_one_meas_dlg_text">
        <source>Delete all saved measurements from this account?</source>
        <translation>Удалить все сохранённые измерения этой учётной записи?</translation>
    </message>
    <message id="desktop_sw_vx_delete_account_title">
        <source>Delete Vexamet Account</source>
        <translation>Удалить учётную запись Vexamet</translation>
    </message>
    <message id="desktop_sw_vx_delete_account_body">
        <source>Delete selected account? All measurements of this account will also be deleted.</source>
        <translation>Удалить выбранную учётную запись? Все измерения этой учётной записи также будут удалены.</translation>
    </message>
    <message id="brivapp_text_yourdev">
        <source>Your Device</source>
        <translation>Ваш прибор</translation>
    </message>
    <message id="brivapp_text_selectacc">
        <source>Select Account:</source>
        <translation>Выберите учётную запись:</translation>
    </message>
    <message id="brivapp_OTA_in_progress">
        <source>Firmware Update in progress...</source>
        <translation>Выполняется обновление прошивки...</translation>
    </message>
    <message id="brivapp_OTA_please_be_patient">
        <source>This process can take up to 10 minutes, please be patient. Do not close the App and do not lock your phones screen until the process is complete.</source>
        <translation>Этот процесс может занять до 10 минут, наберитесь терпения. Не закрывайте приложение и не блокируйте экран телефона до завершения процесса.</translation>
    </message>
    <message id="brivapp_btn_disconnect">
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message id="brivapp_title_error">
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message id="brivapp_text_proderror">
        <source>Protocol error!</source>
        <translation>Ошибка протокола!</translation>
    </message>
    <message id="brivapp_text_devn">
        <source>Device Name:</source>
        <translation>Имя прибора:</translation>
    </message>
    <message id="brivapp_text_sern">
        <source>Serial Number:</source>
        <translation>Серийный номер:</translation>
    </message>
    <message id="brivapp_text_firm">
        <source>Firmware:</source>
        <translation>Прошивка:</translation>
    </message>
    <message id="brivapp_text_mem">
        <source>Memory:</source>
        <translation>Память:</translation>
    </message>
    <message id="brivapp_text_time">
        <source>Device Time:</source>
        <translation>Время прибора:</translation>
    </message>
    <message id="brivapp_import_measurements_dialog_body">
        <source>Import %a test results from the Brivola?</source>
        <translation>Импортировать результаты измерений из Brivola (%a)?</translation>
    </message>
    <message id="brivapp_import_measurements_dialog_head">
        <source>Import Measurements</source>
        <translation>Импорт измерений</translation>
    </message>
    <message id="brivapp_text_importcomp">
        <source>Import complete</source>
        <translation>Импорт завершён</translation>
    </message>
    <message id="brivapp_text_measimpoandrem">
        <source>All saved measurements were imported and removed from the Brivola.</source>
        <translation>Все сохранённые измерения импортированы и удалены из Brivola.</translation>
    </message>
    <message id="brivapp_import_failed_title">
        <source>Import failed</source>
        <translation>Ошибка импорта</translation>
    </message>
    <message id="brivapp_OTA_dialog_title">
        <source>Update Brivola</source>
        <translation>Обновление Brivola</translation>
    </message>
    <message id="brivapp_OTA_dialog_body">
        <source>An update for your Brivola device is available. Update now?</source>
        <translation>Доступно обновление для вашего прибора Brivola. Обновить сейчас?</translation>
    </message>
    <message id="brivapp_OTA_update_complete_title">
        <source>Update complete</source>
        <translation>Обновление завершено</translation>
    </message>
    <message id="brivapp_OTA_update_complete_body">
        <source>Your Brivola was successfully updated!</source>
        <translation>Ваш Brivola успешно обновлён!</translation>
    </message>
    <message id="brivapp_OTA_error_dialog_title">
        <source>Update failed</source>
        <translation>Ошибка обновления</translation>
    </message>
    <message id="brivapp_OTA_error_dialog_general_message">
        <source>An error occurred during the update. Check if the batteries are charged and the device is in close proximity, restart the Brivola and try again. Error Code:</source>
        <translation>Во время обновления произошла ошибка. Убедитесь, что батареи заряжены и прибор находится рядом, перезапустите Brivola и повторите попытку. Код ошибки:</translation>
    </message>
    <message id="desktop_ui_vexamet_update_failed_disk">
        <source>Could not read updates from your local hard drive. If this error persists, try reinstalling the application.</source>
        <translation>Не удалось прочитать обновления с локального жёсткого диска. Если ошибка повторится, попробуйте переустановить приложение.</translation>
    </message>
    <message id="desktop_ui_vexamet_update_failed_extract">
        <source>Could not create database update. Check for software updates and try again.</source>
        <translation>Не удалось создать обновление базы данных. Проверьте наличие обновлений программы и повторите попытку.</translation>
    </message>
    <message id="desktop_ui_vexamet_update_failed_protocol_error">
        <source>The Vexamet reported an unexpected error. If this error persists, please contact the developer at</source>
        <translation>Vexamet сообщил о непредвиденной ошибке. Если ошибка повторится, обратитесь к разработчику по адресу</translation>
    </message>
    <message id="desktop_ui_vexamet_update_battery_too_low">
        <source>Battery too low. The Vexamet&apos;s batteries must be at least 30%. Alternatively, you can connect the A/C adapter.</source>
        <translation>Низкий заряд батарей. Заряд батарей Vexamet должен быть не менее 30%. Вы также можете подключить сетевой адаптер.</translation>
    </message>
    <message id="desktop_ui_vexamet_update_failed_con_lost">
        <source>The connection to the Vexamet was lost and could not be recovered. Check the Vexamet&apos;s batteries and restart the update.</source>
        <translation>Соединение с Vexamet потеряно и не может быть восстановлено. Проверьте батареи Vexamet и запустите обновление заново.</translation>
    </message>
    <message id="desktop_ui_fragment_vxf_error_connection_lost">
        <source>Error: connection lost!</source>
        <translation>Ошибка: соединение потеряно!</translation>
    </message>
    <message id="desktop_ui_fragment_vxf_error_connection_lost_ext">
        <source>Please make sure the Vexamet device is in range and its batteries are charged.</source>
        <translation>Убедитесь, что прибор Vexamet находится в зоне действия и его батареи заряжены.</translation>
    </message>
    <message id="desktop_ui_fragment_vxf_error_invalid_response">
        <source>Error: invalid response!</source>
        <translation>Ошибка: недопустимый ответ!</translation>
    </message>
    <message id="desktop_ui_fragment_vxf_error_invalid_response_ext">
        <source>The device does not appear to be a Vexamet! Make sure to connect to the correct address.</source>
        <translation>Похоже, этот прибор не является Vexamet! Убедитесь, что вы подключаетесь к правильному адресу.</translation>
    </message>
    <message id="desktop_ui_fragment_vxf_error_calibration_failed">
        <source>Error: Calibration failed!</source>
        <translation>Ошибка: калибровка не удалась!</translation>
    </message>
    <message id="desktop_ui_fragment_vxf_error_calibration_failed_ext">
        <source>The device could not be calibrated automatically. Please recalibrate the device manually by using the onboard controls.</source>
        <translation>Не удалось автоматически откалибровать прибор. Откалибруйте прибор вручную с помощью кнопок на приборе.</translation>
    </message>
    <message id="desktop_ui_vexamet_update_preparingfw_top">
        <source>Preparing to update...</source>
        <translation>Подготовка к обновлению...</translation>
    </message>
    <message id="desktop_ui_vexamet_update_preparingfw_bootldr">
        <source>Starting bootloader...</source>
        <translation>Запуск загрузчика...</translation>
    </message>
    <message id="corbinel_vexamet_update_firmware_top">
        <source>Firmware update...</source>
        <translation>Обновление прошивки...</translation>
    </message>
    <message id="corbinel_vexamet_update_firmware_sub">
        <source>Transmitting device firmware update...</source>
        <translation>Передача обновления прошивки прибора...</translation>
    </message>
    <message id="desktop_ui_vexamet_update_preparingd_top">
        <source>Preparing database update...</source>
        <translation>Подготовка обновления базы данных...</translation>
    </message>
    <message id="desktop_ui_vexamet_update_preparingd_bootldr">
        <source>Configuring Vexamet...</source>
        <translation>Настройка Vexamet...</translation>
    </message>
    <message id="corbinel_ui_vexamet_update_database_top">
        <source>Database update...</source>
        <translation>Обновление базы данных...</translation>
    </message>
    <message id="corbinel_vexamet_update_database_sub">
        <source>Transmitting database update...</source>
        <translation>Передача обновления базы данных...</translation>
    </message>
    <message id="desktop_ui_vexamet_update_restart">
        <source>Your Vexamet is restarting</source>
        <translation>Ваш Vexamet перезапускается</translation>
    </message>
    <message id="corbinel_vexamet_update_restart_sub">
        <source>Your Vexamet is restarting...</source>
        <translation>Ваш Vexamet перезапускается...</translation>
    </message>
    <message id="desktop_ui_vexamet_update_complete">
        <source>Update complete</source>
        <translation>Обновление завершено</translation>
    </message>
    <message id="desktop_ui_vexamet_update_failed_title">
        <source>Update failed!</source>
        <translation>Ошибка обновления!</translation>
    </message>
    <message id="desktop_sw_calibration_form_title">
        <source>Device Calibration</source>
        <translation>Калибровка прибора</translation>
    </message>
    <message id="desktop_sw_calibration_form_header">
        <source>Recalibrate your Vexamet or it&apos;s adapters.</source>
        <translation>Повторная калибровка Vexamet или его адаптеров.</translation>
    </message>
    <message id="desktop_sw_calibration_button">
        <source>Calibrate</source>
        <translation>Калибровать</translation>
    </message>
    <message id="desktop_sw_calibration_calibration_type">
        <source>Calibration Type</source>
        <translation>Тип калибровки</translation>
    </message>
    <message id="desktop_sw_calibrate_success_title">
        <source>Calibration OK</source>
        <translation>Калибровка выполнена</translation>
    </message>
    <message id="desktop_sw_calibrate_success_message">
        <source>Calibration performed successfully. Create calibration certificate?</source>
        <translation>Калибровка успешно выполнена. Создать сертификат калибровки?</translation>
    </message>
    <message id="desktop_sw_remotecontrol_title">
        <source>Remote Measurement</source>
        <translation>Дистанционное измерение</translation>
    </message>
    <message id="corbinel_vexamet_update_progress_generic">
        <source>Updating Vexamet...</source>
        <translation>Обновление Vexamet...</translation>
    </message>
    <message id="corbinel_vexamet_update_progress_sub_starting">
        <source>Starting Update...</source>
        <translation>Запуск обновления...</translation>
    </message>
    <message id="brivapp_title_connecting">
        <source>Connecting...</source>
        <translation>Подключение...</translation>
    </message>
    <message id="brivapp_label_logfl">
        <source>Log file location:</source>
        <translation>Расположение файла журнала:</translation>
    </message>
    <message id="brivapp_label_lastm">
        <source>Last measurement:</source>
        <translation>Последнее измерение:</translation>
    </message>
    <message id="brivapp_btn_start">
        <source>Start</source>
        <translation>Старт</translation>
    </message>
    <message id="brivapp_btn_exit">
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message id="brivapp_title_init">
        <source>Initiating...</source>
        <translation>Инициализация...</translation>
    </message>
    <message id="brivapp_title_readdev">
        <source>Reading device...</source>
        <translation>Чтение данных прибора...</translation>
    </message>
    <message id="brivapp_text_cetest">
        <source>Brivola CE Test</source>
        <translation>Тест CE для Brivola</translation>
    </message>
    <message id="brivapp_text_serial">
        <source>Serial:</source>
        <translation>Серийный №:</translation>
    </message>
    <message id="brivapp_title_conlostre">
        <source>Connection lost! Reconnecting...</source>
        <translation>Соединение потеряно! Повторное подключение...</translation>
    </message>
    <message id="brivapp_btn_stop">
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message id="desktop_ui_remote_skip">
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message id="desktop_ui_remote_continue">
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message id="desktop_ui_remote_zero">
        <source>Zero</source>
        <translation>Ноль</translation>
    </message>
    <message id="desktop_ui_remote_test">
        <source>Test</source>
        <translation>Измерить</translation>
    </message>
    <message id="desktop_ui_remote_discard">
        <source>Discard</source>
        <translation>Отбросить</translation>
    </message>
    <message id="desktop_ui_remote_save">
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message id="desktop_ui_remote_return">
        <source>Return</source>
        <translation>Назад</translation>
    </message>
    <message id="desktop_ui_remote_reuse_last_zero">
        <source>Reuse last Zero?</source>
        <translation>Использовать последний ноль?</translation>
    </message>
    <message id="desktop_ui_remote_reuse_last_zero_ext">
        <source>Reuse last Zero?</source>
        <translation>Использовать повторно последнее измерение нуля?</translation>
    </message>
    <message id="desktop_ui_remote_error">
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message id="desktop_ui_remote_fatal_unexpected_error">
        <source>An unexpected error occurred. If this error persists, please contact support.</source>
        <translation>Произошла непредвиденная ошибка. Если ошибка повторится, обратитесь в службу поддержки.</translation>
    </message>
    <message id="desktop_ui_remote_cancel_measurement_title">
        <source>Cancel Measurement</source>
        <translation>Отмена измерения</translation>
    </message>
    <message id="desktop_ui_remote_are_you_sure">
        <source>Are you sure?</source>
        <translation>Вы уверены?</translation>
    </message>
    <message id="desktop_ui_remote_save_failed_head">
        <source>Failed to Save</source>
        <translation>Ошибка сохранения</translation>
    </message>
    <message id="desktop_ui_remote_save_failed_body">
        <source>The result was not saved. If this error persists, please contact support.</source>
        <translation>Результат не сохранён. Если ошибка повторится, обратитесь в службу поддержки.</translation>
    </message>
    <message id="desktop_ui_remote_connection_was_lost">
        <source>The Bluetooth connection to the Vexamet was lost.</source>
        <translation>Соединение Bluetooth с Vexamet потеряно.</translation>
    </message>
    <message id="desktop_ui_remote_recalibration_required">
        <source>Calibration invalid</source>
        <translation>Калибровка недействительна</translation>
    </message>
    <message id="desktop_ui_remote_recalibration_required_ext">
        <source>Vexamet needs to be calibrated to continue. Calibrate Vexamet now?</source>
        <translation>Для продолжения необходимо откалибровать Vexamet. Откалибровать Vexamet сейчас?</translation>
    </message>
    <message id="desktop_ui_remote_battery_too_low">
        <source>Battery too low</source>
        <translation>Низкий заряд батареи</translation>
    </message>
    <message id="desktop_ui_remote_battery_too_low_ext">
        <source>The Vexamet&apos;s battery is too low to measure now. Please use fresh batteries or connect the A/C adaptor.</source>
        <translation>Заряд батареи Vexamet слишком низкий для измерения. Установите новые батареи или подключите сетевой адаптер.</translation>
    </message>
    <message id="desktop_ui_remote_parameter_value">
        <source>Parameter Value:</source>
        <translation>Значение параметра:</translation>
    </message>
    <message id="desktop_ui_remote_underrange">
        <source>too low</source>
        <translation>ниже диапазона</translation>
    </message>
    <message id="desktop_ui_remote_overrange">
        <source>Too high</source>
        <translation>Выше диапазона</translation>
    </message>
    <message id="desktop_ui_remote_too_low">
        <source>Too Low</source>
        <translation>Слишком низко</translation>
    </message>
    <message id="desktop_ui_remote_too_high">
        <source>Too High</source>
        <translation>Слишком высоко</translation>
    </message>
    <message id="desktop_ui_remote_parameter">
        <source>Parameter:</source>
        <translation>Параметр:</translation>
    </message>
    <message id="desktop_ui_remote_measure_button_save">
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message id="desktop_ui_remote_result_convert">
        <source>Convert</source>
        <translation>Пересчитать</translation>
    </message>
    <message id="desktop_ui_remote_measure_button_saved">
        <source>Saved</source>
        <translation>Сохранено</translation>
    </message>
    <message id="desktop_ui_remote_wait_until_the_chemical_fully_reacted">
        <source>Wait until the reagent has fully reacted</source>
        <translation>Подождите, пока реагент полностью прореагирует</translation>
    </message>
    <message id="desktop_ui_remote_time_left">
        <source>Time Left:</source>
        <translation>Осталось:</translation>
    </message>
    <message id="desktop_ui_remote_seconds">
        <source>seconds</source>
        <translation>с</translation>
    </message>
    <message id="brivapp_btn_ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="brivapp_btn_register">
        <source>Register</source>
        <translation>Регистрация</translation>
    </message>
    <message id="brivapp_btn_login">
        <source>Login</source>
        <translation>Войти</translation>
    </message>
    <message id="brivapp_btn_lost_pw">
        <source>Lost Password</source>
        <translation>Забыли пароль?</translation>
    </message>
    <message id="corbinel_cloud_email_placeholder">
        <source>name@example.com</source>
        <translation>name@example.com</translation>
    </message>
    <message id="corbinel_cloud_sync_up_on_register">
        <source>Upload current database</source>
        <translation>Выгрузить текущую базу данных</translation>
    </message>
    <message id="corbinel_cloud_btn_register">
        <source>Register</source>
        <translation>Зарегистрироваться</translation>
    </message>
    <message id="corbinel_cloud_ui_warning_register">
        <source>Warning: All local accounts and measurements will be deleted!</source>
        <translation>Внимание: все локальные учётные записи и измерения будут удалены!</translation>
    </message>
    <message id="corbinel_cloud_email_descr">
        <source>Email:</source>
        <translation>Эл. почта:</translation>
    </message>
    <message id="corbinel_cloud_password_descr">
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message id="corbinel_cloud_password_repeat_descr">
        <source>Repeat:</source>
        <translation>Повтор:</translation>
    </message>
    <message id="corbinel_cloud_login_header">
        <source>Login</source>
        <translation>Вход</translation>
    </message>
    <message id="corbinel_cloud_ui_warning_login">
        <source>All local accounts and measurements not already synchronized will be deleted!</source>
        <translation>Все локальные учётные записи и измерения, которые ещё не синхронизированы, будут удалены!</translation>
    </message>
    <message id="brivapp_register_email_invalid">
        <source>The email address is invalid. Please enter a valid</source>
        <translation>Недопустимый адрес электронной почты. Введите правильный адрес.</translation>
    </message>
    <message id="brivapp_register_error_title">
        <source>Registration Error</source>
        <translation>Ошибка регистрации</translation>
    </message>
    <message id="brivapp_register_password_too_short">
        <source>Please enter at least 6 characters as your password.</source>
        <translation>Пароль должен содержать не менее 6 символов.</translation>
    </message>
    <message id="brivapp_register_password_mismatch">
        <source>The passwords you entered do not match.</source>
        <translation>Введённые пароли не совпадают.</translation>
    </message>
    <message id="brivapp_login_error_title">
        <source>Login Error</source>
        <translation>Ошибка входа</translation>
    </message>
    <message id="brivapp_login_password_empty">
        <source>Please enter your password.</source>
        <translation>Введите пароль.</translation>
    </message>
    <message id="desktop_ui_cloud_register_ok">
        <source>Registration successful</source>
        <translation>Регистрация выполнена</translation>
    </message>
    <message id="desktop_ui_cloud_register_ok_ext">
        <source>Your cloud account was created and your database is now linked to your cloud account.</source>
        <translation>Ваша облачная учётная запись создана, и ваша база данных теперь связана с ней.</translation>
    </message>
    <message id="desktop_ui_cloud_login_ok">
        <source>Login successful</source>
        <translation>Вход выполнен</translation>
    </message>
    <message id="desktop_ui_cloud_login_ok_ext">
        <source>Your database is now linked to your cloud account.</source>
        <translation>Ваша база данных теперь связана с вашей облачной учётной записью.</translation>
    </message>
    <message id="software_ui_cloud_network_error">
        <source>Network Error</source>
        <translation>Ошибка сети</translation>
    </message>
    <message id="software_ui_cloud_network_error_ext">
        <source>A network error occurred. Please check your internet connection and try again.</source>
        <translation>Произошла ошибка сети. Проверьте подключение к интернету и повторите попытку.</translation>
    </message>
    <message id="desktop_ui_cloud_registration_failed">
        <source>Registration failed</source>
        <translation>Ошибка регистрации</translation>
    </message>
    <message id="desktop_ui_cloud_registration_failed_ext">
        <source>An account with this email address already exists.</source>
        <translation>Учётная запись с этим адресом электронной почты уже существует.</translation>
    </message>
    <message id="desktop_ui_cloud_login_wrong">
        <source>Login failed</source>
        <translation>Ошибка входа</translation>
    </message>
    <message id="desktop_ui_cloud_login_wrong_ext">
        <source>The provided email-address and password did not match or there is no user registered with this email.</source>
        <translation>Указанные адрес электронной почты и пароль не совпадают, или пользователь с этим адресом не зарегистрирован.</translation>
    </message>
    <message id="desktop_ui_cloud_email_confirmation">
        <source>Email confirmation</source>
        <translation>Подтверждение эл. почты</translation>
    </message>
    <message id="desktop_ui_cloud_email_confirmation_ext">
        <source>The registration requires an email confirmation.</source>
        <translation>Для регистрации требуется подтвердить адрес электронной почты.</translation>
    </message>
    <message id="desktop_ui_cloud_registration_failed_disabled">
        <source>Registration failed</source>
        <translation>Ошибка регистрации</translation>
    </message>
    <message id="desktop_ui_cloud_registration_failed_disabled_extr">
        <source>Registration is disabled on this cloud server.</source>
        <translation>Регистрация на этом облачном сервере отключена.</translation>
    </message>
    <message id="software_ui_cloud_protocol_error">
        <source>Protocol Error</source>
        <translation>Ошибка протокола</translation>
    </message>
    <message id="software_ui_cloud_protocol_error_ext">
        <source>A protocol error occurred. Please check if an update for this application is available and try again.</source>
        <translation>Произошла ошибка протокола. Проверьте, доступно ли обновление этого приложения, и повторите попытку.</translation>
    </message>
    <message id="brivapp_cloud_disable_dlg_title">
        <source>Disable Cloud</source>
        <translation>Отключить облако</translation>
    </message>
    <message id="brivapp_cloud_disable_dlg_body">
        <source>Are you sure you want to disable the cloud?</source>
        <translation>Вы действительно хотите отключить облако?</translation>
    </message>
    <message id="desktop_ui_cloud_no_internet">
        <source>No internet</source>
        <translation>Нет интернета</translation>
    </message>
    <message id="desktop_ui_cloud_no_internet_ext">
        <source>Could not connect to the cloud server, please check your internet connection.</source>
        <translation>Не удалось подключиться к облачному серверу. Проверьте подключение к интернету.</translation>
    </message>
    <message id="desktop_sw_fragcloudaccount_fragmenttitle">
        <source>Cloud Account</source>
        <translation>Облачная учётная запись</translation>
    </message>
    <message id="desktop_sw_disable_cloud_button">
        <source>Disable Cloud</source>
        <translation>Отключить облако</translation>
    </message>
    <message id="corbinel_cloud_overview_title">
        <source>Overview</source>
        <translation>Обзор</translation>
    </message>
    <message id="corbinel_cloud_overview_accname">
        <source>Account Name:</source>
        <translation>Имя учётной записи:</translation>
    </message>
    <message id="corbinel_cloud_overview_last_check">
        <source>Last checked:</source>
        <translation>Последняя проверка:</translation>
    </message>
    <message id="corbinel_cloud_overview_last_mod">
        <source>Last change:</source>
        <translation>Последнее изменение:</translation>
    </message>
    <message id="corbinel_cloud_overview_num_accounts">
        <source>Num. Accounts:</source>
        <translation>Учётных записей:</translation>
    </message>
    <message id="corbinel_cloud_overview_num_measurements">
        <source>Num. Measurements:</source>
        <translation>Измерений:</translation>
    </message>
    <message id="desktop_ui_result_lastedited_never">
        <source>never</source>
        <translation>никогда</translation>
    </message>
    <message id="desktop_sw_cloud_v_numaccounts">
        <source>%a Accounts</source>
        <translation>Учётных записей: %a</translation>
    </message>
    <message id="desktop_sw_cloud_v_nummeasures">
        <source>%a Measurements</source>
        <translation>Измерений: %a</translation>
    </message>
    <message id="brivapp_cloud_working_title">
        <source>Synchronizing</source>
        <translation>Синхронизация</translation>
    </message>
    <message id="brivapp_cloud_working_text">
        <source>Communicating with the cloud server...</source>
        <translation>Обмен данными с облачным сервером...</translation>
    </message>
    <message id="corbinel_cloud_supervisor_removeaccess">
        <source>Remove Access</source>
        <translation>Отозвать доступ</translation>
    </message>
    <message id="corbinel_cloud_supervisor_readaccess">
        <source>Read Only Access</source>
        <translation>Только чтение</translation>
    </message>
    <message id="corbinel_cloud_supervisor_readandadd">
        <source>Read and Add Measures</source>
        <translation>Чтение и добавление измерений</translation>
    </message>
    <message id="corbinel_cloud_supervisor_fullaccess">
        <source>Full Access</source>
        <translation>Полный доступ</translation>
    </message>
    <message id="ui_cloud_no_server_title">
        <source>No cloud server</source>
        <translation>Нет облачного сервера</translation>
    </message>
    <message id="ui_cloud_no_server_body">
        <source>No cloud server is set up: the setting %1 in %2 names none. Nothing was sent.</source>
        <translation>Облачный сервер не настроен: параметр %1 в %2 не указывает сервер. Ничего не отправлено.</translation>
    </message>
    <message id="desktop_report_file_write_failed">
        <source>The file %1 could not be written: %2</source>
        <translation>Не удалось записать файл %1: %2</translation>
    </message>
    <message id="ui_save_replace_question">
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 уже существует.
Заменить его?</translation>
    </message>
</context>
</TS>
