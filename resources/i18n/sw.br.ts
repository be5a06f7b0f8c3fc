<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name></name>
    <message id="brivapp_OTA_error_file_invalid">
        <source>Update File Type Invalid. Please reinstall the Application and try again.</source>
        <translation>Tipo de arquivo de atualização inválido. Reinstale o aplicativo e tente novamente.</translation>
    </message>
    <message id="brivapp_OTA_error_file_open">
        <source>Update File not found. Please reinstall the Application and try again.</source>
        <translation>Arquivo de atualização não encontrado. Reinstale o aplicativo e tente novamente.</translation>
    </message>
    <message id="brivapp_OTA_error_file_read">
        <source>Update File could not be read. Please reinstall the Application and try again.</source>
        <translation>Não foi possível ler o arquivo de atualização. Reinstale o aplicativo e tente novamente.</translation>
    </message>
    <message id="brivapp_application_startup_error_permissions_declined">
        <source>Not all required permissions were granted, the application will now close. Restart the application if you change your mind.</source>
        <translation>Nem todas as permissões necessárias foram concedidas; o aplicativo será fechado agora. Reinicie o aplicativo se mudar de ideia.</translation>
    </message>
    <message id="shell_critical_error_title">
        <source>Critical Error</source>
        <translation>Erro crítico</translation>
    </message>
    <message id="brivapp_application_startup_error_permissions">
        <source>Failed to load application. Make sure the app has the correct permissions and your storage is not full.</source>
        <translation>Não foi possível carregar o aplicativo. Verifique se o aplicativo tem as permissões corretas e se o armazenamento não está cheio.</translation>
    </message>
    <message id="brivapp_application_startup_error_file_permissions">
        <source>Failed to read/write the program database. Make sure the application has permission to access the shared directory.</source>
        <translation>Não foi possível ler/gravar o banco de dados do programa. Verifique se o aplicativo tem permissão para acessar a pasta compartilhada.</translation>
    </message>
    <message id="shell_udb_not_created_body">
        <source>Tellamo cannot create its database file %a. Make sure that you may write to this folder and that the storage is not full, then start Tellamo again.</source>
        <translation>O Tellamo não consegue criar o arquivo de banco de dados %a. Verifique se você pode gravar nesta pasta e se o armazenamento não está cheio e, depois, inicie o Tellamo novamente.</translation>
    </message>
    <message id="shell_udb_is_folder_body">
        <source>In place of the database file %a there is a folder. Move or rename that folder, then start Tellamo again.</source>
        <translation>No lugar do arquivo de banco de dados %a existe uma pasta. Mova ou renomeie essa pasta e, depois, inicie o Tellamo novamente.</translation>
    </message>
    <message id="shell_udb_no_access_body">
        <source>Tellamo may not read its database file %a: it belongs to another user or its permissions forbid it. Give your user access to the file, or move it away to start with an empty database, then start Tellamo again.</source>
        <translation>O Tellamo não tem permissão para ler o arquivo de banco de dados %a: ele pertence a outro usuário ou as permissões não permitem. Dê ao seu usuário acesso ao arquivo, ou mova-o para começar com um banco de dados vazio, e inicie o Tellamo novamente.</translation>
    </message>
    <message id="shell_udb_damaged_body">
        <source>The database file %a is damaged or is no Tellamo database. Move it away (Tellamo then starts with an empty database) or put a backup in its place, then start Tellamo again.</source>
        <translation>O arquivo de banco de dados %a está danificado ou não é um banco de dados do Tellamo. Mova-o (o Tellamo então começa com um banco de dados vazio) ou coloque um backup no lugar dele e, depois, inicie o Tellamo novamente.</translation>
    </message>
    <message id="brivapp_ble_scan_error_adapter_offline">
        <source>Please turn on your Bluetooth adapter and scan again.</source>
        <translation>Ligue o adaptador Bluetooth e busque novamente.</translation>
    </message>
    <message id="brivapp_import_error_save">
        <source>The measurements could not be saved. They remain on the device.</source>
        <translation>Não foi possível salvar as medições. Elas continuam no dispositivo.</translation>
    </message>
    <message id="brivapp_import_error_timeout">
        <source>The user database did not confirm the import in time. The measurements remain on the device.</source>
        <translation>O banco de dados do usuário não confirmou a importação a tempo. As medições continuam no dispositivo.</translation>
    </message>
    <message id="brivapp_import_error_link">
        <source>The connection to the device was lost before the import finished. The measurements remain on the device.</source>
        <translation>A conexão com o dispositivo foi perdida antes do fim da importação. As medições continuam no dispositivo.</translation>
    </message>
    <message id="desktop_ui_operator_name_for_imported_measurements">
        <source>manual</source>
        <translation>manual</translation>
    </message>
    <message id="desktop_ui_value_underrange">
        <source>Underrange</source>
        <translation>Abaixo da faixa</translation>
    </message>
    <message id="desktop_ui_value_overrange">
        <source>Overrange</source>
        <translation>Acima da faixa</translation>
    </message>
    <message id="desktop_ui_value_error">
        <source>error</source>
        <translation>erro</translation>
    </message>
    <message id="desktop_model_fatal_invalid_packet">
        <source>invalid packet</source>
        <translation>pacote inválido</translation>
    </message>
    <message id="desktop_model_fatal_invariant_invalid">
        <source>This should never happen</source>
        <translation>Isso nunca deveria acontecer</translation>
    </message>
    <message id="desktop_model_error_invariant_invalid">
        <source>This should never happen</source>
        <translation>Isso nunca deveria acontecer</translation>
    </message>
    <message id="desktop_chemistry_error_get">
        <source>get called on object with invalid key</source>
        <translation>get chamado em objeto com chave inválida</translation>
    </message>
    <message id="desktop_chemistry_error_set">
        <source>set called on object with invalid key</source>
        <translation>set chamado em objeto com chave inválida</translation>
    </message>
    <message id="desktop_model_fatal_feature_not_supported">
        <source>this feature is not supported</source>
        <translation>este recurso não é compatível</translation>
    </message>
    <message id="desktop_report_calib_title">
        <source>CALIBRATION CONFIRMATION</source>
        <translation>CONFIRMAÇÃO DE CALIBRAÇÃO</translation>
    </message>
    <message id="desktop_report_calib_text_brivola">
        <source>We confirm that the self-calibration of this Brivola photometer was carried out successfully. The device measures within its specified accuracy.</source>
        <translation>Confirmamos que a autocalibração deste fotômetro Brivola foi realizada com sucesso. O dispositivo mede dentro da precisão especificada.</translation>
    </message>
    <message id="desktop_report_calib_serial">
        <source>Serial Number:</source>
        <translation>Número de série:</translation>
    </message>
    <message id="desktop_report_calib_fw">
        <source>Firmware:</source>
        <translation>Firmware:</translation>
    </message>
    <message id="desktop_report_calib_db">
        <source>Database:</source>
        <translation>Banco de dados:</translation>
    </message>
    <message id="desktop_report_calib_performed">
        <source>Calibration was performed:</source>
        <translation>Calibração realizada em:</translation>
    </message>
    <message id="desktop_ui_dbi_error_no_internet_title">
        <source>No internet</source>
        <translation>Sem internet</translation>
    </message>
    <message id="desktop_ui_dbi_error_no_internet_body">
        <source>Connection to cloud server failed. Please check your internet connection and try again.</source>
        <translation>Falha na conexão com o servidor na nuvem. Verifique sua conexão com a internet e tente novamente.</translation>
    </message>
    <message id="desktop_ui_dbi_error_proxy_title">
        <source>Proxy error</source>
        <translation>Erro de proxy</translation>
    </message>
    <message id="desktop_ui_dbi_error_proxy_body">
        <source>Connection to the proxy failed. Please check your proxy and internet connection and try again.</source>
        <translation>Falha na conexão com o proxy. Verifique seu proxy e sua conexão com a internet e tente novamente.</translation>
    </message>
    <message id="desktop_ui_dbi_error_server_offline_title">
        <source>Cloud server offline</source>
        <translation>Servidor na nuvem offline</translation>
    </message>
    <message id="desktop_ui_dbi_error_server_offline_body">
        <source>Connection to cloud server failed. The cloud server appears to be offline. Please try again in a few minutes.</source>
        <translation>Falha na conexão com o servidor na nuvem. O servidor parece estar offline. Tente novamente em alguns minutos.</translation>
    </message>
    <message id="desktop_ui_dbi_error_login_title">
        <source>Cloud login failed</source>
        <translation>Falha no login na nuvem</translation>
    </message>
    <message id="desktop_ui_dbi_error_su_title">
        <source>Shared user error</source>
        <translation>Erro de compartilhamento</translation>
    </message>
    <message id="desktop_ui_dbi_error_su_body">
        <source>This shared database is no longer available to you. Your computer&apos;s database was reset to your own cloud database.</source>
        <translation>Este banco de dados compartilhado não está mais disponível para você. O banco de dados do seu computador foi redefinido para o seu próprio banco de dados na nuvem.</translation>
    </message>
    <message id="desktop_ui_dbi_error_privilege_title">
        <source>Privilege too low</source>
        <translation>Permissão insuficiente</translation>
    </message>
    <message id="desktop_ui_dbi_error_privilege_body">
        <source>You do not have the required permission to edit or add accounts to this cloud&apos;s database.</source>
        <translation>Você não tem a permissão necessária para editar ou adicionar clientes no banco de dados desta nuvem.</translation>
    </message>
    <message id="desktop_ui_dbi_error_account_changed_title">
        <source>Account not found</source>
        <translation>Cliente não encontrado</translation>
    </message>
    <message id="desktop_ui_dbi_error_account_changed_body">
        <source>The account you were trying to edit/delete/add measurements to was not found after re-synchronization with the cloud.</source>
        <translation>O cliente que você tentava editar/excluir ou ao qual queria adicionar medições não foi encontrado após a nova sincronização com a nuvem.</translation>
    </message>
    <message id="desktop_ui_dbi_error_share_user_title">
        <source>Shared user not found</source>
        <translation>Usuário não encontrado</translation>
    </message>
    <message id="desktop_ui_dbi_error_share_user_body">
        <source>No user is registered with the specified email-address.</source>
        <translation>Nenhum usuário está cadastrado com o endereço de e-mail informado.</translation>
    </message>
    <message id="desktop_ui_dbi_error_file_io">
        <source>Cannot read file</source>
        <translation>Não é possível ler o arquivo</translation>
    </message>
    <message id="desktop_ui_dbi_error_file_io_body">
        <source>The specified file cannot be read.</source>
        <translation>Não é possível ler o arquivo informado.</translation>
    </message>
    <message id="desktop_ui_dbi_error_file_old_db_file_io">
        <source>Backup failed</source>
        <translation>Falha no backup</translation>
    </message>
    <message id="desktop_ui_dbi_error_file_old_db_file_io_body">
        <source>Cannot remove old database file from file system.</source>
        <translation>Não é possível remover o arquivo de banco de dados antigo do sistema de arquivos.</translation>
    </message>
    <message id="desktop_ui_dbi_error_file_old_db_file_io_body_2">
        <source>Creating temporary backup failed. Make sure you have enough disc space available and have the required permissions to write at the database location.</source>
        <translation>Falha ao criar o backup temporário. Verifique se há espaço em disco suficiente e se você tem permissão de gravação no local do banco de dados.</translation>
    </message>
    <message id="desktop_ui_dbi_error_protocol_title">
        <source>Protocol error</source>
        <translation>Erro de protocolo</translation>
    </message>
    <message id="desktop_ui_dbi_error_protocol_body">
        <source>The application encountered a protocol error with the cloud server. Please make sure you are using the newest version and try again.</source>
        <translation>O aplicativo encontrou um erro de protocolo com o servidor na nuvem. Verifique se você está usando a versão mais recente e tente novamente.</translation>
    </message>
    <message id="desktop_report_dsr_title">
        <source>Dosage Recommendation</source>
        <translation>Recomendação de dosagem</translation>
    </message>
    <message id="desktop_report_poolsize">
        <source>Test Base:</source>
        <translation>Volume da piscina:</translation>
    </message>
    <message id="desktop_ui_dsr_report_selected_parameter">
        <source>Selected Parameter:</source>
        <translation>Parâmetro selecionado:</translation>
    </message>
    <message id="desktop_ui_dsr_report_ucname">
        <source>Chemical Name:</source>
        <translation>Nome do produto:</translation>
    </message>
    <message id="desktop_ui_dsr_report_uctarget">
        <source>Target Value:</source>
        <translation>Valor desejado:</translation>
    </message>
    <message id="desktop_ui_dsr_report_ucamount">
        <source>Amount:</source>
        <translation>Quantidade:</translation>
    </message>
    <message id="desktop_ui_dsr_legal_notice_title">
        <source>Legal Notice</source>
        <translation>Aviso legal</translation>
    </message>
    <message id="desktop_ui_dsr_legal_text">
        <source>This recommendation is calculated from your own measurements and the product data you entered. It is a guide only: check the result against the manufacturer&apos;s instructions before you dose. The authors of this software give no warranty for the recommendation and accept no liability for its use.</source>
        <translation>Esta recomendação é calculada a partir das suas próprias medições e dos dados de produto que você informou. Ela serve apenas como orientação: confira o resultado com as instruções do fabricante antes de dosar. Os autores deste software não oferecem nenhuma garantia quanto à recomendação e não assumem nenhuma responsabilidade pelo seu uso.</translation>
    </message>
    <message id="desktop_report_dcw_exception">
        <source>Document Writer Exception</source>
        <translation>Erro ao gerar o documento</translation>
    </message>
    <message id="desktop_report_measurement_journal">
        <source>Measurement-Journal</source>
        <translation>Registro de medições</translation>
    </message>
    <message id="desktop_report_date_of_report">
        <source>Date of Report:</source>
        <translation>Data do relatório:</translation>
    </message>
    <message id="desktop_report_selected_timeframe">
        <source>Selected Timeframe:</source>
        <translation>Período selecionado:</translation>
    </message>
    <message id="desktop_report_selected_account">
        <source>Account:</source>
        <translation>Cliente:</translation>
    </message>
    <message id="desktop_report_date">
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message id="desktop_report_time">
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message id="desktop_report_serial">
        <source>S/N</source>
        <translation>Nº série</translation>
    </message>
    <message id="desktop_report_operator">
        <source>Operator</source>
        <translation>Operador</translation>
    </message>
    <message id="desktop_report_parameter">
        <source>Parameter</source>
        <translation>Parâmetro</translation>
    </message>
    <message id="desktop_report_result">
        <source>Result</source>
        <translation>Resultado</translation>
    </message>
    <message id="desktop_report_unit">
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
    <message id="desktop_report_status">
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message id="desktop_ui_value_status_not_set">
        <source>-</source>
        <translation>-</translation>
    </message>
    <message id="desktop_ui_value_status_low">
        <source>Too Low!</source>
        <translation>Muito baixo!</translation>
    </message>
    <message id="desktop_ui_value_status_high">
        <source>Too High!</source>
        <translation>Muito alto!</translation>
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
        <translation>un.</translation>
    </message>
    <message id="desktop_ui_dsr_increase">
        <source>increase</source>
        <translation>aumentar</translation>
    </message>
    <message id="desktop_ui_dsr_decrease">
        <source>decrease</source>
        <translation>diminuir</translation>
    </message>
    <message id="desktop_ui_wtpdialog_type_poweder">
        <source>Powder</source>
        <translation>Pó</translation>
    </message>
    <message id="desktop_ui_wtpdialog_type_pill">
        <source>Tablet</source>
        <translation>Pastilha</translation>
    </message>
    <message id="desktop_ui_wtpdialog_type_liquid">
        <source>Liquid</source>
        <translation>Líquido</translation>
    </message>
    <message id="desktop_ui_wtpdialog_type_other">
        <source>Other</source>
        <translation>Outro</translation>
    </message>
    <message id="ui_write_refused_title">
        <source>Not saved</source>
        <translation>Não salvo</translation>
    </message>
    <message id="ui_report_failed_title">
        <source>Report not saved</source>
        <translation>Relatório não salvo</translation>
    </message>
    <message id="shell_userdb_not_readable">
        <source>The user database cannot be read. The application will now close.</source>
        <translation>Não é possível ler o banco de dados do usuário. O aplicativo será fechado agora.</translation>
    </message>
    <message id="desktop_ui_forename">
        <source>Forename</source>
        <translation>Nome</translation>
    </message>
    <message id="desktop_ui_surname">
        <source>Surname</source>
        <translation>Sobrenome</translation>
    </message>
    <message id="desktop_ui_customer_id">
        <source>Customer ID</source>
        <translation>Código do cliente</translation>
    </message>
    <message id="desktop_ui_street">
        <source>Street</source>
        <translation>Rua</translation>
    </message>
    <message id="desktop_ui_city">
        <source>City</source>
        <translation>Cidade</translation>
    </message>
    <message id="desktop_ui_zipcode">
        <source>ZIP Code</source>
        <translation>CEP</translation>
    </message>
    <message id="desktop_ui_country">
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message id="desktop_ui_canton">
        <source>Canton</source>
        <translation>Cantão</translation>
    </message>
    <message id="desktop_ui_email">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="desktop_ui_phone1">
        <source>Phone 1</source>
        <translation>Telefone 1</translation>
    </message>
    <message id="desktop_ui_phone2">
        <source>Phone 2</source>
        <translation>Telefone 2</translation>
    </message>
    <message id="desktop_ui_fax">
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message id="desktop_ui_account_required_fields">
        <source>* above fields are required (must not be empty)</source>
        <translation>* os campos acima são obrigatórios (não podem ficar vazios)</translation>
    </message>
    <message id="desktop_ui_notes">
        <source>Notes</source>
        <translation>Observações</translation>
    </message>
    <message id="desktop_ui_poolsize">
        <source>Water-Source-Size m³</source>
        <translation>Volume da piscina m³</translation>
    </message>
    <message id="desktop_ui_poolnotes">
        <source>Water-Source-Notes</source>
        <translation>Observações da piscina</translation>
    </message>
    <message id="brivapp_btn_save">
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message id="brivapp_btn_cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="brivapp_title_editacc">
        <source>Edit Account</source>
        <translation>Editar cliente</translation>
    </message>
    <message id="brivapp_title_newacc">
        <source>New Account</source>
        <translation>Novo cliente</translation>
    </message>
    <message id="desktop_ui_information_missing">
        <source>Information missing</source>
        <translation>Dados faltando</translation>
    </message>
    <message id="desktop_ui_information_missing_ext">
        <source>Please fill out at least forename, surename, street, city and zip-code!</source>
        <translation>Preencha pelo menos nome, sobrenome, rua, cidade e CEP!</translation>
    </message>
    <message id="brivapp_dlg_unsaved_changes_title">
        <source>Unsaved changes</source>
        <translation>Alterações não salvas</translation>
    </message>
    <message id="brivapp_dlg_unsaved_changes_body">
        <source>You have unsaved changes, are you sure you do not want to save?</source>
        <translation>Há alterações não salvas. Tem certeza de que não deseja salvar?</translation>
    </message>
    <message id="brivapp_btn_accounts">
        <source>Accounts</source>
        <translation>Clientes</translation>
    </message>
    <message id="desktop_ui_accountlist_ribbon_clear">
        <source>Clear Account(s)</source>
        <translation>Limpar medições dos clientes</translation>
    </message>
    <message id="desktop_ui_remove_account_ribbon">
        <source>Delete Account(s)</source>
        <translation>Excluir cliente(s)</translation>
    </message>
    <message id="desktop_ui_write_vexamet_ribbon">
        <source>Write to Vexamet</source>
        <translation>Gravar no Vexamet</translation>
    </message>
    <message id="brivapp_measures_account_report_btn">
        <source>Report</source>
        <translation>Relatório</translation>
    </message>
    <message id="desktop_sw_accounts_action_export_xlsx">
        <source>Export (XLSX)</source>
        <translation>Exportar (XLSX)</translation>
    </message>
    <message id="desktop_ui_datatree_checkall">
        <source>Check all</source>
        <translation>Marcar tudo</translation>
    </message>
    <message id="brivapp_label_filterdp">
        <source>Filter:</source>
        <translation>Filtro:</translation>
    </message>
    <message id="desktop_ui_filter_bindtext">
        <source>Search for Name, Address, Email, ...</source>
        <translation>Buscar nome, endereço, e-mail, ...</translation>
    </message>
    <message id="brivapp_accounts_import_dialog_body" numerus="yes">
        <source>Are you sure you want to delete %n Accounts? All measurement results saved with these accounts will also be deleted!</source>
        <translation>
            <numerusform>Tem certeza de que deseja excluir %n cliente? Todos os resultados de medição salvos com este cliente também serão excluídos!</numerusform>
            <numerusform>Tem certeza de que deseja excluir %n clientes? Todos os resultados de medição salvos com estes clientes também serão excluídos!</numerusform>
        </translation>
    </message>
    <message id="brivapp_text_delacc">
        <source>Delete Accounts</source>
        <translation>Excluir clientes</translation>
    </message>
    <message id="brivapp_measurements_delete_dialog_body" numerus="yes">
        <source>Are you sure you want to delete %n measurement results?</source>
        <translation>
            <numerusform>Tem certeza de que deseja excluir %n resultado de medição?</numerusform>
            <numerusform>Tem certeza de que deseja excluir %n resultados de medição?</numerusform>
        </translation>
    </message>
    <message id="brivapp_text_clearacc">
        <source>Clear Accounts</source>
        <translation>Limpar medições dos clientes</translation>
    </message>
    <message id="brivapp_pdf_report_saved_title">
        <source>PDF Saved</source>
        <translation>PDF salvo</translation>
    </message>
    <message id="brivapp_pdf_report_saved_body">
        <source>PDF saved. Open file now?</source>
        <translation>PDF salvo. Abrir o arquivo agora?</translation>
    </message>
    <message id="desktop_sw_xlsx_export_fdiag_title">
        <source>Export to XLSX</source>
        <translation>Exportar para XLSX</translation>
    </message>
    <message id="desktop_sw_xlsx_saved_body">
        <source>Data exported as XLSX file: %a</source>
        <translation>Dados exportados como arquivo XLSX: %a</translation>
    </message>
    <message id="desktop_sw_xlsx_saved_title">
        <source>Data exported</source>
        <translation>Dados exportados</translation>
    </message>
    <message id="desktop_ui_write_vexamet_error_title">
        <source>Not connected</source>
        <translation>Não conectado</translation>
    </message>
    <message id="desktop_ui_write_vexamet_error_text">
        <source>This feature is only available when connected to a Vexamet device.</source>
        <translation>Este recurso só está disponível com um Vexamet conectado.</translation>
    </message>
    <message id="desktop_ui_write_vexamet_toomany_title">
        <source>Too many accounts</source>
        <translation>Clientes demais</translation>
    </message>
    <message id="desktop_ui_write_vexamet_toomany_text">
        <source>Please select no more than 20 accounts.</source>
        <translation>Selecione no máximo 20 clientes.</translation>
    </message>
    <message id="desktop_ui_write_vexamet_ok_title">
        <source>Accounts exported</source>
        <translation>Clientes exportados</translation>
    </message>
    <message id="desktop_ui_write_vexamet_ok_text">
        <source>The selected accounts have been written to the Vexamet.</source>
        <translation>Os clientes selecionados foram gravados no Vexamet.</translation>
    </message>
    <message id="brivapp_fragment_active_chlorine_title">
        <source>Active Chlorine</source>
        <translation>Cloro ativo</translation>
    </message>
    <message id="brivapp_calc_acl_fcl_value">
        <source>Free Chlorine</source>
        <translation>Cloro livre</translation>
    </message>
    <message id="brivapp_calc_acl_ph_value">
        <source>pH Value</source>
        <translation>Valor de pH</translation>
    </message>
    <message id="brivapp_calc_acl_cya_value">
        <source>Cyanuric Acid</source>
        <translation>Ácido cianúrico</translation>
    </message>
    <message id="brivapp_calc_acl_acl_value_result">
        <source>Active Chlorine</source>
        <translation>Cloro ativo</translation>
    </message>
    <message id="brivapp_calc_acl_footnote">
        <source>Calculations are done for samples at 25°C / 77°F. Accuracy is +- 10%.</source>
        <translation>Os cálculos valem para amostras a 25°C / 77°F. Precisão: +- 10%.</translation>
    </message>
    <message id="brivapp_calc_acl_descriptor">
        <source>Active chlorine is the part of the free chlorine that is present as hypochlorous acid (HOCl) and is not bound to cyanuric acid. It is what actually disinfects the water: a higher pH and more cyanuric acid leave less of the free chlorine active. Values from 0.05 to 3.0 ppm are the usual range for pool water.</source>
        <translation>O cloro ativo é a parte do cloro livre que está presente como ácido hipocloroso (HOCl) e não está ligada ao ácido cianúrico. É ele que realmente desinfeta a água: um pH mais alto e mais ácido cianúrico deixam menos cloro livre ativo. Valores de 0,05 a 3,0 ppm são a faixa usual para água de piscina.</translation>
    </message>
    <message id="desktop_sw_ble_connect_title">
        <source>Connect Photometer</source>
        <translation>Conectar fotômetro</translation>
    </message>
    <message id="brivapp_text_adapt_offl">
        <source>Adapter offline</source>
        <translation>Adaptador offline</translation>
    </message>
    <message id="brivapp_text_switch_on_bt">
        <source>Please switch on your Bluetooth adapter and push the scan button</source>
        <translation>Ligue o adaptador Bluetooth e pressione o botão de busca</translation>
    </message>
    <message id="desktop_ui_fragscan_scanning_dotdotdot">
        <source>Scanning...</source>
        <translation>Buscando...</translation>
    </message>
    <message id="brivapp_err_ble">
        <source>BLE Error</source>
        <translation>Erro de BLE</translation>
    </message>
    <message id="desktop_vexamet_update_required_title">
        <source>Update required</source>
        <translation>Atualização necessária</translation>
    </message>
    <message id="desktop_vexamet_update_required_text">
        <source>Your Vexamet device is in bootloader mode and requires an update. Update now?</source>
        <translation>Seu Vexamet está em modo bootloader e precisa de uma atualização. Atualizar agora?</translation>
    </message>
    <message id="brivapp_fragment_chemistry_title">
        <source>Chemistry</source>
        <translation>Química</translation>
    </message>
    <message id="brivapp_chemistry_parameter_calculators">
        <source>Calculators</source>
        <translation>Calculadoras</translation>
    </message>
    <message id="brivapp_chemistry_rsilsi_button">
        <source>RSI/LSI Index</source>
        <translation>Índice RSI/LSI</translation>
    </message>
    <message id="brivapp_chemistry_active_chlorine_button">
        <source>Active Chlorine</source>
        <translation>Cloro ativo</translation>
    </message>
    <message id="brivapp_wtp_list_title">
        <source>Water Treatment Products</source>
        <translation>Produtos de tratamento</translation>
    </message>
    <message id="brivapp_chemistry_ideal_ranges_button">
        <source>Ideal Ranges</source>
        <translation>Faixas ideais</translation>
    </message>
    <message id="brivapp_frag_idealranges_title">
        <source>Ideal Ranges</source>
        <translation>Faixas ideais</translation>
    </message>
    <message id="desktop_ui_fragment_welcome_software_version">
        <source>Software version: </source>
        <translation>Versão do software: </translation>
    </message>
    <message id="desktop_ui_fragment_welcome_database_version">
        <source>Database version:</source>
        <translation>Versão do banco de dados:</translation>
    </message>
    <message id="desktop_sw_fraginit_starting_dotdotdot">
        <source>Starting Application...</source>
        <translation>Iniciando o aplicativo...</translation>
    </message>
    <message id="desktop_sw_fraginit_import_failed">
        <source>The older database could not be imported.</source>
        <translation>Não foi possível importar o banco de dados antigo.</translation>
    </message>
    <message id="desktop_sw_fraginit_skipped_time_missing">
        <source>without a time: %1</source>
        <translation>sem horário: %1</translation>
    </message>
    <message id="desktop_sw_fraginit_skipped_time_integer">
        <source>with a number where the time belongs: %1</source>
        <translation>com um número no lugar do horário: %1</translation>
    </message>
    <message id="desktop_sw_fraginit_skipped_time_unreadable">
        <source>with a time that cannot be read: %1</source>
        <translation>com um horário ilegível: %1</translation>
    </message>
    <message id="desktop_sw_fraginit_skipped_time_impossible">
        <source>with a date or time that does not exist: %1</source>
        <translation>com uma data ou horário inexistente: %1</translation>
    </message>
    <message id="desktop_sw_fraginit_skipped_reference_missing">
        <source>whose account, parameter or method is missing: %1</source>
        <translation>cujo cliente, parâmetro ou método está faltando: %1</translation>
    </message>
    <message id="desktop_sw_fraginit_skipped" numerus="yes">
        <source>%n measurements of the older database were not imported:</source>
        <translation>
            <numerusform>%n medição do banco de dados antigo não foi importada:</numerusform>
            <numerusform>%n medições do banco de dados antigo não foram importadas:</numerusform>
        </translation>
    </message>
    <message id="brivapp_mainmenu_accounts">
        <source>Accounts</source>
        <translation>Clientes</translation>
    </message>
    <message id="corbinel_mainmenu_newmeasurement">
        <source>New Measurement</source>
        <translation>Nova medição</translation>
    </message>
    <message id="corbinel_mainmenu_cloud">
        <source>Cloud Service</source>
        <translation>Serviço na nuvem</translation>
    </message>
    <message id="corbinel_mainmenu_connect_device">
        <source>Connect Photometer</source>
        <translation>Conectar fotômetro</translation>
    </message>
    <message id="brivapp_mainmenu_your_device">
        <source>Your Device</source>
        <translation>Seu dispositivo</translation>
    </message>
    <message id="brivapp_mainmenu_chemistry">
        <source>Chemistry</source>
        <translation>Química</translation>
    </message>
    <message id="brivapp_mainmenu_settings">
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message id="brivapp_mainmenu_support">
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message id="desktop_ui_revisions_title">
        <source>Edit History</source>
        <translation>Histórico de alterações</translation>
    </message>
    <message id="brivapp_fragment_measfilter_title">
        <source>Set Filter</source>
        <translation>Definir filtro</translation>
    </message>
    <message id="brivapp_measfilter_is_active">
        <source>Filter Active</source>
        <translation>Filtro ativo</translation>
    </message>
    <message id="brivapp_measfilter_by_range">
        <source>Filter Under/Overrange</source>
        <translation>Filtrar fora da faixa</translation>
    </message>
    <message id="brivapp_measfilter_by_time_recent">
        <source>Filter by time</source>
        <translation>Filtrar por data</translation>
    </message>
    <message id="brivapp_measfilter_by_time_span">
        <source>Filter by timespan</source>
        <translation>Filtrar por período</translation>
    </message>
    <message id="brivapp_measfilter_by_parameter">
        <source>Filter by parameter</source>
        <translation>Filtrar por parâmetro</translation>
    </message>
    <message id="brivapp_measfilter_recent_last_week">
        <source>Last Week</source>
        <translation>Última semana</translation>
    </message>
    <message id="brivapp_measfilter_recent_last_month">
        <source>Last Month</source>
        <translation>Último mês</translation>
    </message>
    <message id="brivapp_measfilter_recent_last_year">
        <source>Last Year</source>
        <translation>Último ano</translation>
    </message>
    <message id="brivapp_measfilter_date_select_begin">
        <source>Start Date:</source>
        <translation>Data inicial:</translation>
    </message>
    <message id="brivapp_measfilter_date_select_end">
        <source>End Date:</source>
        <translation>Data final:</translation>
    </message>
    <message id="brivapp_measfilter_date_error_range_title">
        <source>Invalid Timeframe!</source>
        <translation>Período inválido!</translation>
    </message>
    <message id="brivapp_measfilter_date_error_range_body">
        <source>The start date must be earlier than the end date.</source>
        <translation>A data inicial deve ser anterior à data final.</translation>
    </message>
    <message id="brivapp_fragment_account_details_title">
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message id="desktop_ui_measurement_scenario">
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message id="desktop_ui_measurement_parameter">
        <source>Parameter</source>
        <translation>Parâmetro</translation>
    </message>
    <message id="desktop_ui_measurement_valid_range">
        <source>Test Range</source>
        <translation>Faixa de medição</translation>
    </message>
    <message id="desktop_ui_measurement_user_range">
        <source>Ideal Range</source>
        <translation>Faixa ideal</translation>
    </message>
    <message id="desktop_ui_measurement_result_value">
        <source>Result Value</source>
        <translation>Valor medido</translation>
    </message>
    <message id="desktop_ui_measurement_result_status">
        <source>Result Status</source>
        <translation>Status</translation>
    </message>
    <message id="desktop_ui_measurement_time_taken">
        <source>Time Taken</source>
        <translation>Data da medição</translation>
    </message>
    <message id="desktop_ui_measurement_device_serial">
        <source>Device S/N</source>
        <translation>Nº série do disp.</translation>
    </message>
    <message id="desktop_ui_measurement_time_changed">
        <source>Last changed</source>
        <translation>Última alteração</translation>
    </message>
    <message id="desktop_ui_measurement_comment">
        <source>Comment</source>
        <translation>Comentário</translation>
    </message>
    <message id="desktop_ui_result_edit_result">
        <source>Edit result</source>
        <translation>Editar resultado</translation>
    </message>
    <message id="brivapp_measure_comment_title">
        <source>Comment</source>
        <translation>Comentário</translation>
    </message>
    <message id="desktop_ui_result_dosage_recommendation">
        <source>Dosage recommendation</source>
        <translation>Recomendação de dosagem</translation>
    </message>
    <message id="brivapp_idealranges_activeset">
        <source>Set Ideal Ranges</source>
        <translation>Definir faixas ideais</translation>
    </message>
    <message id="desktop_ui_result_idealrange_not_set">
        <source>not set</source>
        <translation>não definida</translation>
    </message>
    <message id="brivapp_dialog_enter_new_value">
        <source>Enter new Value</source>
        <translation>Digite o novo valor</translation>
    </message>
    <message id="brivapp_enter_ideal_min_title">
        <source>Ideal Range MIN</source>
        <translation>Faixa ideal MÍN</translation>
    </message>
    <message id="brivapp_enter_ideal_min_body">
        <source>Enter new ideal minimum Value</source>
        <translation>Digite o novo valor mínimo ideal</translation>
    </message>
    <message id="brivapp_enter_ideal_max_title">
        <source>Ideal Range MAX</source>
        <translation>Faixa ideal MÁX</translation>
    </message>
    <message id="brivapp_enter_ideal_max_body">
        <source>Enter new ideal maximum Value</source>
        <translation>Digite o novo valor máximo ideal</translation>
    </message>
    <message id="brivapp_editvalue_title">
        <source>Edit value</source>
        <translation>Editar valor</translation>
    </message>
    <message id="brivapp_edotvalue_body">
        <source>Enter new value</source>
        <translation>Digite o novo valor</translation>
    </message>
    <message id="brivapp_measure_comment_body">
        <source>Enter new comment text</source>
        <translation>Digite o novo comentário</translation>
    </message>
    <message id="desktop_ui_dsr_error_range_title">
        <source>Value out of range</source>
        <translation>Valor fora da faixa</translation>
    </message>
    <message id="desktop_ui_dsr_error_range_body">
        <source>Cannot give a dosage recommendation for result values out of range.</source>
        <translation>Não é possível dar uma recomendação de dosagem para valores fora da faixa de medição.</translation>
    </message>
    <message id="desktop_ui_dsr_error_nopool_title">
        <source>No water-source</source>
        <translation>Sem piscina</translation>
    </message>
    <message id="desktop_ui_dsr_error_nopool_body">
        <source>No water-source set up for this account.</source>
        <translation>Nenhuma piscina configurada para este cliente.</translation>
    </message>
    <message id="brivapp_measurement_dsr_target_value_title">
        <source>Dosage Recommandation</source>
        <translation>Recomendação de dosagem</translation>
    </message>
    <message id="brivapp_measurement_dsr_target_value_text">
        <source>Enter desired value:</source>
        <translation>Digite o valor desejado:</translation>
    </message>
    <message id="desktop_ui_dsr_none_found_body">
        <source>No chemicals found to %a this parameter. Navigate to Chemicals to create one.</source>
        <translation>Nenhum produto encontrado para %a este parâmetro. Acesse Química para criar um.</translation>
    </message>
    <message id="desktop_ui_dsr_none_found_title">
        <source>No chemicals found</source>
        <translation>Nenhum produto encontrado</translation>
    </message>
    <message id="desktop_sw_fragmeasurements_details">
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message id="corbinel_measures_tab_title_measurements">
        <source>Measurements</source>
        <translation>Medições</translation>
    </message>
    <message id="corbinel_measures_tab_title_details">
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message id="desktop_ui_measurements_saved">
        <source>Measurements saved:</source>
        <translation>Medições salvas:</translation>
    </message>
    <message id="desktop_ui_measurements_activity">
        <source>Activity:</source>
        <translation>Última atividade:</translation>
    </message>
    <message id="brivapp_measures_filter_active_notice">
        <source>Filter is active!</source>
        <translation>O filtro está ativo!</translation>
    </message>
    <message id="brivapp_measures_delete_all_body" numerus="yes">
        <source>Are you sure you want to delete %n measurement(s)?</source>
        <translation>
            <numerusform>Tem certeza de que deseja excluir %n medição?</numerusform>
            <numerusform>Tem certeza de que deseja excluir %n medições?</numerusform>
        </translation>
    </message>
    <message id="brivapp_measures_delete_question_title">
        <source>Delete Measurements</source>
        <translation>Excluir medições</translation>
    </message>
    <message id="brivapp_measures_delete_all_question_body">
        <source>Are you sure you want to delete all measurements of this account?</source>
        <translation>Tem certeza de que deseja excluir todas as medições deste cliente?</translation>
    </message>
    <message id="brivapp_measures_delete_account_title">
        <source>Delete Account</source>
        <translation>Excluir cliente</translation>
    </message>
    <message id="brivapp_measures_delete_account_body">
        <source>Are you sure you want to delete this account?</source>
        <translation>Tem certeza de que deseja excluir este cliente?</translation>
    </message>
    <message id="brivapp_manual_select_parameter_title">
        <source>Select Parameter</source>
        <translation>Selecionar parâmetro</translation>
    </message>
    <message id="brivapp_newresult_setvalue_title">
        <source>Select Value</source>
        <translation>Selecionar valor</translation>
    </message>
    <message id="brivapp_newresult_setvalue_body">
        <source>Set Value</source>
        <translation>Definir valor</translation>
    </message>
    <message id="corbinel_fragment_newmeasurement_ribbon">
        <source>New Measurement</source>
        <translation>Nova medição</translation>
    </message>
    <message id="corbinel_account_measures_move">
        <source>Move Measurements</source>
        <translation>Mover medições</translation>
    </message>
    <message id="corbinel_account_measures_delete">
        <source>Delete Measurements</source>
        <translation>Excluir medições</translation>
    </message>
    <message id="corbinel_account_detail_delete">
        <source>Delete Account</source>
        <translation>Excluir cliente</translation>
    </message>
    <message id="desktop_sw_manual_result_title">
        <source>Manual Result</source>
        <translation>Resultado manual</translation>
    </message>
    <message id="corbinel_fragment_newmeasurement_title">
        <source>New Measurement</source>
        <translation>Nova medição</translation>
    </message>
    <message id="desktop_sw_newmeasure_remotecontrol">
        <source>Remote Control</source>
        <translation>Controle remoto</translation>
    </message>
    <message id="desktop_sw_newmeasure_manualresult">
        <source>Add Result</source>
        <translation>Adicionar resultado</translation>
    </message>
    <message id="desktop_sw_newmeasure_sel_account">
        <source>Selected Account:</source>
        <translation>Cliente selecionado:</translation>
    </message>
    <message id="desktop_sw_newmeasure_sel_method">
        <source>Selected Method:</source>
        <translation>Método selecionado:</translation>
    </message>
    <message id="desktop_sw_newmeasure_req_reagents">
        <source>Required Reagents:</source>
        <translation>Reagentes necessários:</translation>
    </message>
    <message id="desktop_sw_newmeasure_sel_parameter">
        <source>Selected Parameter:</source>
        <translation>Parâmetro selecionado:</translation>
    </message>
    <message id="desktop_sw_newmeasure_sel_testrange">
        <source>Test Range:</source>
        <translation>Faixa de medição:</translation>
    </message>
    <message id="desktop_ui_idealrange_setmin">
        <source>Set Ideal Minimum</source>
        <translation>Definir mínimo ideal</translation>
    </message>
    <message id="desktop_ui_idealrange_setmax">
        <source>Set Ideal Maximum</source>
        <translation>Definir máximo ideal</translation>
    </message>
    <message id="desktop_sw_vexamet_remote_notconnected_title">
        <source>Not Connected</source>
        <translation>Não conectado</translation>
    </message>
    <message id="desktop_sw_vexamet_remote_notconnected_text">
        <source>Not connected to a Vexamet device or Vexamet not ready.</source>
        <translation>Nenhum Vexamet conectado ou o Vexamet não está pronto.</translation>
    </message>
    <message id="desktop_sw_manual_new_result_text">
        <source>Insert a new result with the chosen value</source>
        <translation>Inserir um novo resultado com o valor escolhido</translation>
    </message>
    <message id="desktop_sw_manual_result_text">
        <source>New result added.</source>
        <translation>Novo resultado adicionado.</translation>
    </message>
    <message id="desktop_ui_fragment_parameters">
        <source>Parameters</source>
        <translation>Parâmetros</translation>
    </message>
    <message id="brivapp_calc_rsi_descriptor_new">
        <source>Langelier Saturation Index (LSI)
More information on these values are available on our website at %a</source>
        <translation>Índice de saturação de Langelier (LSI)
Mais informações sobre esses valores em nosso site: %a</translation>
    </message>
    <message id="brivapp_fragment_rsilsi_title">
        <source>Index Calculation</source>
        <translation>Cálculo de índices</translation>
    </message>
    <message id="desktop_ui_toolbox_rsipsi_temperature_C">
        <source>Temperature (°C)</source>
        <translation>Temperatura (°C)</translation>
    </message>
    <message id="desktop_ui_toolbox_rsipsi_phvalue">
        <source>pH Value</source>
        <translation>Valor de pH</translation>
    </message>
    <message id="desktop_ui_toolbox_rsipsi_alkalinity">
        <source>Alkalinity (CaCO3 ppm)</source>
        <translation>Alcalinidade (CaCO3 ppm)</translation>
    </message>
    <message id="desktop_ui_toolbox_rsipsi_hardness">
        <source>Hardness (Ca2+ ppm)</source>
        <translation>Dureza (Ca2+ ppm)</translation>
    </message>
    <message id="desktop_ui_toolbox_rsipsi_tdsolids">
        <source>Total dissolved solids</source>
        <translation>Sólidos dissolvidos totais</translation>
    </message>
    <message id="brivapp_calc_rsi_phs_result_label">
        <source>pHs Value</source>
        <translation>Valor pHs</translation>
    </message>
    <message id="brivapp_calc_rsi_lsi_result_label">
        <source>Langelier Saturation Index</source>
        <translation>Índice de saturação de Langelier</translation>
    </message>
    <message id="brivapp_calc_rsi_rsi_result_label">
        <source>Ryznar Stability Index</source>
        <translation>Índice de estabilidade de Ryznar</translation>
    </message>
    <message id="desktop_sw_fragment_accountselect_title">
        <source>Select Account</source>
        <translation>Selecionar cliente</translation>
    </message>
    <message id="corbinel_fragment_datetime_title">
        <source>Date and Time</source>
        <translation>Data e hora</translation>
    </message>
    <message id="desktop_sw_select_method_title">
        <source>Select Method</source>
        <translation>Selecionar método</translation>
    </message>
    <message id="desktop_ui_mainmenu_setup">
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message id="shell_screen_not_available">
        <source>This screen is not available in this version.</source>
        <translation>Esta tela não está disponível nesta versão.</translation>
    </message>
    <message id="brivapp_frag_support_title">
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message id="desktop_ui_support_manuals_vx">
        <source>Vexamet User Manuals</source>
        <translation>Manuais do Vexamet</translation>
    </message>
    <message id="desktop_ui_support_manuals_brivola">
        <source>Brivola User Manuals</source>
        <translation>Manuais do Brivola</translation>
    </message>
    <message id="desktop_ui_support_manuals_morlent">
        <source>Morlent Pro User Manual</source>
        <translation>Manual do Morlent Pro</translation>
    </message>
    <message id="desktop_ui_support_manuals_vx_head">
        <source>Vexamet Web</source>
        <translation>Vexamet na web</translation>
    </message>
    <message id="desktop_ui_support_manuals_vx_btn">
        <source>Vexamet Website</source>
        <translation>Site do Vexamet</translation>
    </message>
    <message id="desktop_ui_support_manuals_pool_head">
        <source>Brivola Web</source>
        <translation>Brivola na web</translation>
    </message>
    <message id="desktop_ui_support_manuals_brivola_btn">
        <source>Brivola Website</source>
        <translation>Site do Brivola</translation>
    </message>
    <message id="desktop_ui_support_manual_brivola_faqbtn">
        <source>Brivola FAQ</source>
        <translation>FAQ do Brivola</translation>
    </message>
    <message id="desktop_ui_support_manuals_morlent_head">
        <source>Morlent Pro Web</source>
        <translation>Morlent Pro na web</translation>
    </message>
    <message id="desktop_ui_support_manuals_morlent_btn">
        <source>Morlent Pro Website</source>
        <translation>Site do Morlent Pro</translation>
    </message>
    <message id="desktop_ui_support_manuals_yt_head">
        <source>Youtube Channels</source>
        <translation>Canais no YouTube</translation>
    </message>
    <message id="desktop_ui_support_manuals_yt_vexamet">
        <source>Vexamet Channel</source>
        <translation>Canal Vexamet</translation>
    </message>
    <message id="desktop_ui_support_manuals_yt_brivola">
        <source>Brivola Channel</source>
        <translation>Canal Brivola</translation>
    </message>
    <message id="desktop_ui_support_manuals_yt_morlent">
        <source>Morlent Channel</source>
        <translation>Canal Morlent</translation>
    </message>
    <message id="desktop_ui_swupdate_downloading">
        <source>Downloading Update...</source>
        <translation>Baixando atualização...</translation>
    </message>
    <message id="vexamet_info_fragmenttitle">
        <source>Your Vexamet</source>
        <translation>Seu Vexamet</translation>
    </message>
    <message id="desktop_sw_vxinfo_dotmenu_syncdata">
        <source>Synchronize Data</source>
        <translation>Sincronizar dados</translation>
    </message>
    <message id="desktop_sw_vxinfo_dotmenu_setdevname">
        <source> Set device name</source>
        <translation> Definir nome do dispositivo</translation>
    </message>
    <message id="desktop_sw_vxinfo_dotmenu_calibrate">
        <source>Calibration</source>
        <translation>Calibração</translation>
    </message>
    <message id="desktop_sw_vxinfo_dotmenu_devupdate">
        <source>Device Update</source>
        <translation>Atualizar dispositivo</translation>
    </message>
    <message id="desktop_sw_vxinfo_dotmenu_clearmeasures">
        <source>Clear Measurements</source>
        <translation>Limpar medições</translation>
    </message>
    <message id="desktop_sw_vxinfo_dotmenu_disconnectdev">
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message id="desktop_sw_vxinfo_form_overview_title">
        <source>Overview</source>
        <translation>Visão geral</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_devname">
        <source>Device Name</source>
        <translation>Nome do dispositivo</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_devmac">
        <source>MAC Address</source>
        <translation>Endereço MAC</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_devbattery">
        <source>Battery Status</source>
        <translation>Nível da bateria</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_dev_accounts">
        <source>Accounts</source>
        <translation>Clientes</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_dev_measures">
        <source>Measurements</source>
        <translation>Medições</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_dev_serial_number">
        <source>Serial Number</source>
        <translation>Número de série</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_dev_fw_version">
        <source>Firmware Version</source>
        <translation>Versão do firmware</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_dev_fw_version_available">
        <source>Available Update</source>
        <translation>Atualização disponível</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_dev_db_version">
        <source>Database Version</source>
        <translation>Versão do banco de dados</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_dev_db_version_available">
        <source>Available Update</source>
        <translation>Atualização disponível</translation>
    </message>
    <message id="desktop_sw_vxinfo_tab_overview_title">
        <source>Overview</source>
        <translation>Visão geral</translation>
    </message>
    <message id="desktop_ui_vexamet_name_changed_title">
        <source>Name changed</source>
        <translation>Nome alterado</translation>
    </message>
    <message id="desktop_ui_vexamet_name_changed_body">
        <source>The Vexamet was renamed to: %a</source>
        <translation>O Vexamet foi renomeado para: %a</translation>
    </message>
    <message id="corbinel_import_data_vexamet_title">
        <source>Import Measurement Data</source>
        <translation>Importar dados de medição</translation>
    </message>
    <message id="corbinel_import_data_vexamet_body_1" numerus="yes">
        <source>Import %n new accounts and %b new measurements?</source>
        <translation>
            <numerusform>Importar %n novo cliente e as novas medições (%b)?</numerusform>
            <numerusform>Importar %n novos clientes e as novas medições (%b)?</numerusform>
        </translation>
    </message>
    <message id="corbinel_import_data_vexamet_body_2" numerus="yes">
        <source>Import %n new measurements?</source>
        <translation>
            <numerusform>Importar %n nova medição?</numerusform>
            <numerusform>Importar %n novas medições?</numerusform>
        </translation>
    </message>
    <message id="corbinel_import_data_vexamet_body_3">
        <source>Delete imported data from the Vexamet?</source>
        <translation>Excluir do Vexamet os dados importados?</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_import_cleardata_title">
        <source>Import data</source>
        <translation>Importar dados</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_import_cleardata_text">
        <source>Clear data from the Vexamet after importing?</source>
        <translation>Limpar os dados do Vexamet após a importação?</translation>
    </message>
    <message id="desktop_sw_vxinfo_rename_title">
        <source>Enter a new Name</source>
        <translation>Digite um novo nome</translation>
    </message>
    <message id="desktop_sw_vxinfo_rename_text">
        <source>Enter a new name for your Vexamet.</source>
        <translation>Digite um novo nome para o seu Vexamet.</translation>
    </message>
    <message id="desktop_sw_vxinfo_rename_error_title">
        <source>Device Rename Error</source>
        <translation>Erro ao renomear</translation>
    </message>
    <message id="desktop_sw_vxinfo_rename_error_text">
        <source>Given name too long! Enter 24 characters or less.

</source>
        <translation>Nome muito longo! Digite no máximo 24 caracteres.

</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_update_already_done_dlg_title">
        <source>Already up to date</source>
        <translation>Já atualizado</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_update_already_done_dlg_text">
        <source>Your Vexamet device already has the latest updates installed!</source>
        <translation>Seu Vexamet já está com as atualizações mais recentes instaladas!</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_update_dlg_title">
        <source>Update Vexamet</source>
        <translation>Atualizar Vexamet</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_update_dlg_text">
        <source>Make sure the Vexamets batteries are charged or the A/C connector is plugged in. Update now?</source>
        <translation>Verifique se as baterias do Vexamet estão carregadas ou se o carregador está conectado. Atualizar agora?</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_clear_meas_dlg_title">
        <source>Clear all measurements</source>
        <translation>Limpar todas as medições</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_clear_meas_dlg_text">
        <source>Delete all saved measurements from the Vexamet?</source>
        <translation>Excluir do Vexamet todas as medições salvas?</translation>
    </message>
    <message id="brivapp_fragment_wtp_detail_title">
        <source>Details</source>
        <translation>Detalhes</translation>
    </message>
    <message id="desktop_ui_wtpdialog_name_placeholder">
        <source>my chemical</source>
        <translation>meu produto</translation>
    </message>
    <message id="desktop_ui_wtpdialog_group">
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message id="desktop_ui_wtpdialog_name">
        <source>Chemical Name</source>
        <translation>Nome do produto</translation>
    </message>
    <message id="desktop_ui_wtpdialog_effect">
        <source>Effect</source>
        <translation>Efeito</translation>
    </message>
    <message id="desktop_ui_wtpdialog_type">
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message id="desktop_ui_wtpdialog_amount">
        <source>Amount</source>
        <translation>Quantidade</translation>
    </message>
    <message id="desktop_ui_wtpdialog_unit">
        <source>Unit</source>
        <translation>Unidade</translation>
    </message>
    <message id="desktop_ui_wtpdialog_eff_volume">
        <source>Effected water volume</source>
        <translation>Volume de água tratado</translation>
    </message>
    <message id="desktop_ui_wtpdialog_eff_volume_unit">
        <source>Water volume unit</source>
        <translation>Unidade de volume de água</translation>
    </message>
    <message id="desktop_ui_wtpdialog_btn_save">
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message id="desktop_ui_wtpdialog_result_text">
        <source>%amount %userunit change the parameter by:</source>
        <translation>%amount %userunit alteram o parâmetro em:</translation>
    </message>
    <message id="desktop_ui_wtpdialog_btn_cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="desktop_ui_wtpdialog_title_edit">
        <source>Edit water treatment chemicals</source>
        <translation>Editar produto de tratamento</translation>
    </message>
    <message id="desktop_ui_wtpdialog_btn_close">
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message id="desktop_ui_wtpdialog_title_new">
        <source>Add water treatment chemicals</source>
        <translation>Adicionar produto de tratamento</translation>
    </message>
    <message id="desktop_ui_wtpdialog_field_invalid_title">
        <source>Field invalid</source>
        <translation>Campo inválido</translation>
    </message>
    <message id="desktop_ui_wtpdialog_field_invalid_body">
        <source>The chemical name must not be empty.</source>
        <translation>O nome do produto não pode ficar vazio.</translation>
    </message>
    <message id="desktop_ui_wtpdialog_close_changed_title">
        <source>Unsaved changes</source>
        <translation>Alterações não salvas</translation>
    </message>
    <message id="desktop_ui_wtpdialog_close_changed_body">
        <source>You have unsaved changes, are you sure you want to close without saving?</source>
        <translation>Há alterações não salvas. Tem certeza de que deseja fechar sem salvar?</translation>
    </message>
    <message id="desktop_ui_wtp_delete_title">
        <source>Delete product</source>
        <translation>Excluir produto</translation>
    </message>
    <message id="desktop_ui_wtp_delete_text">
        <source>Delete this item?</source>
        <translation>Excluir este item?</translation>
    </message>
    <message id="brivapp_chemistry_wtp_header">
        <source>Custom Products</source>
        <translation>Produtos próprios</translation>
    </message>
    <message id="screen_name_init">
        <source>Start</source>
        <translation>Início</translation>
    </message>
    <message id="screen_name_mainmenu">
        <source>Main menu</source>
        <translation>Menu principal</translation>
    </message>
    <message id="screen_name_newmeasurement">
        <source>New measurement</source>
        <translation>Nova medição</translation>
    </message>
    <message id="screen_name_setup">
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message id="screen_name_support">
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message id="screen_name_parameters">
        <source>Parameters and methods</source>
        <translation>Parâmetros e métodos</translation>
    </message>
    <message id="screen_name_cloud">
        <source>Cloud login</source>
        <translation>Login na nuvem</translation>
    </message>
    <message id="screen_name_cloudworking">
        <source>Cloud operation</source>
        <translation>Operação na nuvem</translation>
    </message>
    <message id="screen_name_cloudaccount">
        <source>Cloud account</source>
        <translation>Conta na nuvem</translation>
    </message>
    <message id="screen_name_cloudsharing">
        <source>Data sharing</source>
        <translation>Compartilhamento de dados</translation>
    </message>
    <message id="screen_name_chemistry">
        <source>Chemistry</source>
        <translation>Química</translation>
    </message>
    <message id="screen_name_rsilsi">
        <source>Saturation index</source>
        <translation>Índice de saturação</translation>
    </message>
    <message id="screen_name_idealranges">
        <source>Ideal ranges</source>
        <translation>Faixas ideais</translation>
    </message>
    <message id="screen_name_activechlorine">
        <source>Active chlorine</source>
        <translation>Cloro ativo</translation>
    </message>
    <message id="screen_name_wtplist">
        <source>Water-treatment products</source>
        <translation>Produtos de tratamento</translation>
    </message>
    <message id="screen_name_wtpdetail">
        <source>Water-treatment product</source>
        <translation>Produto de tratamento</translation>
    </message>
    <message id="screen_name_accounts">
        <source>Accounts</source>
        <translation>Clientes</translation>
    </message>
    <message id="screen_name_account">
        <source>Account</source>
        <translation>Cliente</translation>
    </message>
    <message id="screen_name_measurements">
        <source>Measurements</source>
        <translation>Medições</translation>
    </message>
    <message id="screen_name_measfilter">
        <source>Measurement filter</source>
        <translation>Filtro de medições</translation>
    </message>
    <message id="screen_name_measurement">
        <source>Measurement</source>
        <translation>Medição</translation>
    </message>
    <message id="screen_name_blescan">
        <source>Scan and connect</source>
        <translation>Buscar e conectar</translation>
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
        <translation>Medição remota</translation>
    </message>
    <message id="screen_name_vexametbootldr">
        <source>Vexamet update</source>
        <translation>Atualização do Vexamet</translation>
    </message>
    <message id="screen_name_vexametcalibrate">
        <source>Vexamet calibration</source>
        <translation>Calibração do Vexamet</translation>
    </message>
    <message id="screen_name_selectmethod">
        <source>Select method</source>
        <translation>Selecionar método</translation>
    </message>
    <message id="screen_name_selectdatetime">
        <source>Date and time</source>
        <translation>Data e hora</translation>
    </message>
    <message id="screen_name_selectaccount">
        <source>Select account</source>
        <translation>Selecionar cliente</translation>
    </message>
    <message id="corbinel_num_measurements_none">
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message id="corbinel_last_measurement_never">
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message id="corbinel_accountlistitem_measurements">
        <source>Measurements:</source>
        <translation>Medições:</translation>
    </message>
    <message id="brivapp_calc_status_enabled">
        <source>Enabled</source>
        <translation>Ativado</translation>
    </message>
    <message id="brivapp_calc_status_disabled">
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message id="desktop_ui_paramsearchbox_search">
        <source>Search:</source>
        <translation>Buscar:</translation>
    </message>
    <message id="desktop_ui_select">
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message id="desktop_ui_paramsearchbox_unfoldall">
        <source>Unfold all</source>
        <translation>Expandir tudo</translation>
    </message>
    <message id="desktop_ui_paramsearchbox_foldall">
        <source>Fold all</source>
        <translation>Recolher tudo</translation>
    </message>
    <message id="brivapp_text_connectingp">
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message id="desktop_ui_fragblescan_scan_vexamet">
        <source>Scan Vexamet</source>
        <translation>Buscar Vexamet</translation>
    </message>
    <message id="brivapp_btn_scan">
        <source>Scan</source>
        <translation>Buscar</translation>
    </message>
    <message id="brivapp_idealranges_parameter">
        <source>Parameter:</source>
        <translation>Parâmetro:</translation>
    </message>
    <message id="brivapp_idealranges_limitrange">
        <source>Limit Range:</source>
        <translation>Faixa limite:</translation>
    </message>
    <message id="brivapp_idealranges_checktext">
        <source>Set on import</source>
        <translation>Definir ao importar</translation>
    </message>
    <message id="desktop_ui_internetmp_update_server">
        <source>Update Server</source>
        <translation>Servidor de atualização</translation>
    </message>
    <message id="desktop_ui_update_working_dotdotdot">
        <source>Working...</source>
        <translation>Processando...</translation>
    </message>
    <message id="desktop_ui_internetmp_update_status">
        <source>Update available</source>
        <translation>Atualização disponível</translation>
    </message>
    <message id="desktop_ui_internetmp_cloud_status">
        <source>Cloud Server</source>
        <translation>Servidor na nuvem</translation>
    </message>
    <message id="desktop_ui_mainmenusub_cloud_unsychronized">
        <source>Unsynchronized...</source>
        <translation>Não sincronizado...</translation>
    </message>
    <message id="desktop_ui_vmp_software">
        <source>Software version</source>
        <translation>Versão do software</translation>
    </message>
    <message id="desktop_ui_vmp_database">
        <source>Database version</source>
        <translation>Versão do banco de dados</translation>
    </message>
    <message id="desktop_ui_internetmp_cloud_status_signed_in">
        <source>Signed in</source>
        <translation>Login efetuado</translation>
    </message>
    <message id="desktop_ui_internetmp_cloud_status_disabled">
        <source>Disabled</source>
        <translation>Desativado</translation>
    </message>
    <message id="desktop_ui_updater_available_yes">
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message id="desktop_ui_updater_available_server_online">
        <source>Online</source>
        <translation>Online</translation>
    </message>
    <message id="desktop_ui_updater_available_no">
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message id="desktop_ui_updater_error">
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message id="desktop_ui_settings_operator_name">
        <source>Operator Name</source>
        <translation>Nome do operador</translation>
    </message>
    <message id="desktop_ui_revision_th_rvtime">
        <source>Edit Date: %a</source>
        <translation>Data da alteração: %a</translation>
    </message>
    <message id="desktop_ui_revision_tb_changed">
        <source>Changed %a</source>
        <translation>%a alterado</translation>
    </message>
    <message id="desktop_ui_revision_tb_prevv">
        <source>Previous Value: %a</source>
        <translation>Valor anterior: %a</translation>
    </message>
    <message id="desktop_ui_revision_tb_newv">
        <source>New Value: %a</source>
        <translation>Novo valor: %a</translation>
    </message>
    <message id="desktop_ui_db_import_restore_title">
        <source>Restore Database Backup</source>
        <translation>Restaurar backup do banco de dados</translation>
    </message>
    <message id="desktop_ui_settings_save_btn">
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message id="desktop_sw_settings_profile_title">
        <source>Profile Settings</source>
        <translation>Configurações de perfil</translation>
    </message>
    <message id="desktop_ui_settings_language_select">
        <source>Application Language</source>
        <translation>Idioma do aplicativo</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_title">
        <source>Database Setup</source>
        <translation>Banco de dados</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbexport">
        <source>Database Export</source>
        <translation>Exportar banco de dados</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbexport_text">
        <source>Saves a complete copy of the database (accounts, measurements, products and settings) to a file of your choice. Keep it somewhere safe to restore it later or on another computer.</source>
        <translation>Salva uma cópia completa do banco de dados (clientes, medições, produtos e configurações) em um arquivo de sua escolha. Guarde-a em um lugar seguro para restaurá-la depois ou em outro computador.</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbexport_btn">
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbimport">
        <source>Database Import</source>
        <translation>Importar banco de dados</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbimport_text">
        <source>Replaces the current database with a backup saved on this page. Everything stored since that backup is lost; the application restarts afterwards.</source>
        <translation>Substitui o banco de dados atual por um backup salvo nesta página. Tudo o que foi salvo desde esse backup é perdido; em seguida, o aplicativo é reiniciado.</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbimport_btn">
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbreset">
        <source>Database Reset</source>
        <translation>Redefinir banco de dados</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbreset_text">
        <source>Deletes all accounts, measurements, water-treatment products and data shares on this computer and logs out of the cloud. Your settings are kept.</source>
        <translation>Exclui todos os clientes, medições, produtos de tratamento e compartilhamentos de dados neste computador e sai da nuvem. Suas configurações são mantidas.</translation>
    </message>
    <message id="desktop_sw_settings_dbsetup_dbreset_btn">
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
    <message id="desktop_ui_settings_input_error_title">
        <source>Input error</source>
        <translation>Erro de entrada</translation>
    </message>
    <message id="desktop_ui_settings_input_error_opname_empty">
        <source>Operator Name must not be empty.</source>
        <translation>O nome do operador não pode ficar vazio.</translation>
    </message>
    <message id="desktop_ui_config_application_restart_title">
        <source>Restart required</source>
        <translation>Reinicialização necessária</translation>
    </message>
    <message id="desktop_ui_config_application_restart_body">
        <source>The application must be restarted for the changes to take effect. Restart now?</source>
        <translation>É preciso reiniciar o aplicativo para que as alterações tenham efeito. Reiniciar agora?</translation>
    </message>
    <message id="desktop_ui_db_export_backup_title">
        <source>Create Database Backup</source>
        <translation>Criar backup do banco de dados</translation>
    </message>
    <message id="desktop_ui_db_export_error_copy_failed">
        <source>Database backup failed! Make sure you have enough disc space available and have the required permissions to write at the target location.</source>
        <translation>Falha no backup do banco de dados! Verifique se há espaço em disco suficiente e se você tem permissão de gravação no local de destino.</translation>
    </message>
    <message id="desktop_ui_db_import_export_success">
        <source>Database backup saved to: %a</source>
        <translation>Backup do banco de dados salvo em: %a</translation>
    </message>
    <message id="desktop_ui_db_import_restore_warning">
        <source>This operation will overwrite your current database and replace it with your backup file!</source>
        <translation>Esta operação vai substituir seu banco de dados atual pelo seu arquivo de backup!</translation>
    </message>
    <message id="desktop_sw_dbimport_failed_title">
        <source>Import failed</source>
        <translation>Falha na importação</translation>
    </message>
    <message id="desktop_sw_dbimport_failed_text">
        <source>Database import failed. Make sure the database was created from a Tellamo backup!</source>
        <translation>A importação do banco de dados falhou. Verifique se o arquivo é um backup do Tellamo!</translation>
    </message>
    <message id="desktop_ui_db_import_restore_success">
        <source>Database successfully restored. The application will now restart.</source>
        <translation>Banco de dados restaurado com sucesso. O aplicativo será reiniciado agora.</translation>
    </message>
    <message id="desktop_sw_resetdb_title">
        <source>Reset Database</source>
        <translation>Redefinir banco de dados</translation>
    </message>
    <message id="desktop_sw_resetdb_text">
        <source>All accounts, measurements, water-treatment products and data shares on this computer will be deleted, and the cloud login is removed. Your settings are kept. Data in your cloud account is not affected. Reset the database now?</source>
        <translation>Todos os clientes, medições, produtos de tratamento e compartilhamentos de dados neste computador serão excluídos, e o login na nuvem será removido. Suas configurações são mantidas. Os dados da sua conta na nuvem não são afetados. Redefinir o banco de dados agora?</translation>
    </message>
    <message id="desktop_sw_dbreset_title">
        <source>Reset Database</source>
        <translation>Redefinir banco de dados</translation>
    </message>
    <message id="desktop_sw_dbreset_text">
        <source>Database has been reset. Please restart the application.</source>
        <translation>O banco de dados foi redefinido. Reinicie o aplicativo.</translation>
    </message>
    <message id="desktop_sw_dbreset_failed_text">
        <source>The database could not be reset: %1</source>
        <translation>Não foi possível redefinir o banco de dados: %1</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_clear_one_meas_dlg_title">
        <source>Clear account measurements</source>
        <translation>Limpar medições do cliente</translation>
    </message>
    <message id="desktop_sw_vxinfo_v_clear_one_meas_dlg_text">
        <source>Delete all saved measurements from this account?</source>
        <translation>Excluir todas as medições salvas deste cliente?</translation>
    </message>
    <message id="desktop_sw_vx_delete_account_title">
        <source>Delete Vexamet Account</source>
        <translation>Excluir cliente do Vexamet</translation>
    </message>
    <message id="desktop_sw_vx_delete_account_body">
        <source>Delete selected account? All measurements of this account will also be deleted.</source>
        <translation>Excluir o cliente selecionado? Todas as medições deste cliente também serão excluídas.</translation>
    </message>
    <message id="brivapp_text_yourdev">
        <source>Your Device</source>
        <translation>Seu dispositivo</translation>
    </message>
    <message id="brivapp_text_selectacc">
        <source>Select Account:</source>
        <translation>Selecionar cliente:</translation>
    </message>
    <message id="brivapp_OTA_in_progress">
        <source>Firmware Update in progress...</source>
        <translation>Atualização de firmware em andamento...</translation>
    </message>
    <message id="brivapp_OTA_please_be_patient">
        <source>This process can take up to 10 minutes, please be patient. Do not close the App and do not lock your phones screen until the process is complete.</source>
        <translation>Este processo pode levar até 10 minutos; aguarde. Não feche o app e não bloqueie a tela do celular até que o processo seja concluído.</translation>
    </message>
    <message id="brivapp_btn_disconnect">
        <source>Disconnect</source>
        <translation>Desconectar</translation>
    </message>
    <message id="brivapp_title_error">
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message id="brivapp_text_proderror">
        <source>Protocol error!</source>
        <translation>Erro de protocolo!</translation>
    </message>
    <message id="brivapp_text_devn">
        <source>Device Name:</source>
        <translation>Nome do dispositivo:</translation>
    </message>
    <message id="brivapp_text_sern">
        <source>Serial Number:</source>
        <translation>Número de série:</translation>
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
        <translation>Hora do dispositivo:</translation>
    </message>
    <message id="brivapp_import_measurements_dialog_body">
        <source>Import %a test results from the Brivola?</source>
        <translation>Importar %a resultados de medição do Brivola?</translation>
    </message>
    <message id="brivapp_import_measurements_dialog_head">
        <source>Import Measurements</source>
        <translation>Importar medições</translation>
    </message>
    <message id="brivapp_text_importcomp">
        <source>Import complete</source>
        <translation>Importação concluída</translation>
    </message>
    <message id="brivapp_text_measimpoandrem">
        <source>All saved measurements were imported and removed from the Brivola.</source>
        <translation>Todas as medições salvas foram importadas e removidas do Brivola.</translation>
    </message>
    <message id="brivapp_import_failed_title">
        <source>Import failed</source>
        <translation>Falha na importação</translation>
    </message>
    <message id="brivapp_OTA_dialog_title">
        <source>Update Brivola</source>
        <translation>Atualizar Brivola</translation>
    </message>
    <message id="brivapp_OTA_dialog_body">
        <source>An update for your Brivola device is available. Update now?</source>
        <translation>Há uma atualização disponível para seu Brivola. Atualizar agora?</translation>
    </message>
    <message id="brivapp_OTA_update_complete_title">
        <source>Update complete</source>
        <translation>Atualização concluída</translation>
    </message>
    <message id="brivapp_OTA_update_complete_body">
        <source>Your Brivola was successfully updated!</source>
        <translation>Seu Brivola foi atualizado com sucesso!</translation>
    </message>
    <message id="brivapp_OTA_error_dialog_title">
        <source>Update failed</source>
        <translation>Falha na atualização</translation>
    </message>
    <message id="brivapp_OTA_error_dialog_general_message">
        <source>An error occurred during the update. Check if the batteries are charged and the device is in close proximity, restart the Brivola and try again. Error Code:</source>
        <translation>Ocorreu um erro durante a atualização. Verifique se as baterias estão carregadas e se o dispositivo está bem próximo, reinicie o Brivola e tente novamente. Código de erro:</translation>
    </message>
    <message id="desktop_ui_vexamet_update_failed_disk">
        <source>Could not read updates from your local hard drive. If this error persists, try reinstalling the application.</source>
        <translation>Não foi possível ler as atualizações do disco rígido local. Se o erro persistir, tente reinstalar o aplicativo.</translation>
    </message>
    <message id="desktop_ui_vexamet_update_failed_extract">
        <source>Could not create database update. Check for software updates and try again.</source>
        <translation>Não foi possível criar a atualização do banco de dados. Verifique se há atualizações do software e tente novamente.</translation>
    </message>
    <message id="desktop_ui_vexamet_update_failed_protocol_error">
        <source>The Vexamet reported an unexpected error. If this error persists, please contact the developer at</source>
        <translation>O Vexamet informou um erro inesperado. Se o erro persistir, entre em contato com o desenvolvedor pelo endereço</translation>
    </message>
    <message id="desktop_ui_vexamet_update_battery_too_low">
        <source>Battery too low. The Vexamet&apos;s batteries must be at least 30%. Alternatively, you can connect the A/C adapter.</source>
        <translation>Bateria fraca. As baterias do Vexamet precisam estar com pelo menos 30% de carga. Como alternativa, você pode conectar o carregador.</translation>
    </message>
    <message id="desktop_ui_vexamet_update_failed_con_lost">
        <source>The connection to the Vexamet was lost and could not be recovered. Check the Vexamet&apos;s batteries and restart the update.</source>
        <translation>A conexão com o Vexamet foi perdida e não pôde ser restabelecida. Verifique as baterias do Vexamet e reinicie a atualização.</translation>
    </message>
    <message id="desktop_ui_fragment_vxf_error_connection_lost">
        <source>Error: connection lost!</source>
        <translation>Erro: conexão perdida!</translation>
    </message>
    <message id="desktop_ui_fragment_vxf_error_connection_lost_ext">
        <source>Please make sure the Vexamet device is in range and its batteries are charged.</source>
        <translation>Verifique se o Vexamet está ao alcance e se as baterias estão carregadas.</translation>
    </message>
    <message id="desktop_ui_fragment_vxf_error_invalid_response">
        <source>Error: invalid response!</source>
        <translation>Erro: resposta inválida!</translation>
    </message>
    <message id="desktop_ui_fragment_vxf_error_invalid_response_ext">
        <source>The device does not appear to be a Vexamet! Make sure to connect to the correct address.</source>
        <translation>O dispositivo não parece ser um Vexamet! Verifique se você está se conectando ao endereço correto.</translation>
    </message>
    <message id="desktop_ui_fragment_vxf_error_calibration_failed">
        <source>Error: Calibration failed!</source>
        <translation>Erro: falha na calibração!</translation>
    </message>
    <message id="desktop_ui_fragment_vxf_error_calibration_failed_ext">
        <source>The device could not be calibrated automatically. Please recalibrate the device manually by using the onboard controls.</source>
        <translation>Não foi possível calibrar o dispositivo automaticamente. Recalibre o dispositivo manualmente usando os botões do próprio dispositivo.</translation>
    </message>
    <message id="desktop_ui_vexamet_update_preparingfw_top">
        <source>Preparing to update...</source>
        <translation>Preparando a atualização...</translation>
    </message>
    <message id="desktop_ui_vexamet_update_preparingfw_bootldr">
        <source>Starting bootloader...</source>
        <translation>Iniciando o bootloader...</translation>
    </message>
    <message id="corbinel_vexamet_update_firmware_top">
        <source>Firmware update...</source>
        <translation>Atualização de firmware...</translation>
    </message>
    <message id="corbinel_vexamet_update_firmware_sub">
        <source>Transmitting device firmware update...</source>
        <translation>Transmitindo a atualização de firmware...</translation>
    </message>
    <message id="desktop_ui_vexamet_update_preparingd_top">
        <source>Preparing database update...</source>
        <translation>Preparando a atualização do banco de dados...</translation>
    </message>
    <message id="desktop_ui_vexamet_update_preparingd_bootldr">
        <source>Configuring Vexamet...</source>
        <translation>Configurando o Vexamet...</translation>
    </message>
    <message id="corbinel_ui_vexamet_update_database_top">
        <source>Database update...</source>
        <translation>Atualização do banco de dados...</translation>
    </message>
    <message id="corbinel_vexamet_update_database_sub">
        <source>Transmitting database update...</source>
        <translation>Transmitindo a atualização do banco de dados...</translation>
    </message>
    <message id="desktop_ui_vexamet_update_restart">
        <source>Your Vexamet is restarting</source>
        <translation>Seu Vexamet está reiniciando</translation>
    </message>
    <message id="corbinel_vexamet_update_restart_sub">
        <source>Your Vexamet is restarting...</source>
        <translation>Seu Vexamet está reiniciando...</translation>
    </message>
    <message id="desktop_ui_vexamet_update_complete">
        <source>Update complete</source>
        <translation>Atualização concluída</translation>
    </message>
    <message id="desktop_ui_vexamet_update_failed_title">
        <source>Update failed!</source>
        <translation>Falha na atualização!</translation>
    </message>
    <message id="desktop_sw_calibration_form_title">
        <source>Device Calibration</source>
        <translation>Calibração do dispositivo</translation>
    </message>
    <message id="desktop_sw_calibration_form_header">
        <source>Recalibrate your Vexamet or it&apos;s adapters.</source>
        <translation>Recalibre seu Vexamet ou os adaptadores dele.</translation>
    </message>
    <message id="desktop_sw_calibration_button">
        <source>Calibrate</source>
        <translation>Calibrar</translation>
    </message>
    <message id="desktop_sw_calibration_calibration_type">
        <source>Calibration Type</source>
        <translation>Tipo de calibração</translation>
    </message>
    <message id="desktop_sw_calibrate_success_title">
        <source>Calibration OK</source>
        <translation>Calibração OK</translation>
    </message>
    <message id="desktop_sw_calibrate_success_message">
        <source>Calibration performed successfully. Create calibration certificate?</source>
        <translation>Calibração realizada com sucesso. Criar certificado de calibração?</translation>
    </message>
    <message id="desktop_sw_remotecontrol_title">
        <source>Remote Measurement</source>
        <translation>Medição remota</translation>
    </message>
    <message id="corbinel_vexamet_update_progress_generic">
        <source>Updating Vexamet...</source>
        <translation>Atualizando o Vexamet...</translation>
    </message>
    <message id="corbinel_vexamet_update_progress_sub_starting">
        <source>Starting Update...</source>
        <translation>Iniciando a atualização...</translation>
    </message>
    <message id="brivapp_title_connecting">
        <source>Connecting...</source>
        <translation>Conectando...</translation>
    </message>
    <message id="brivapp_label_logfl">
        <source>Log file location:</source>
        <translation>Local do arquivo de log:</translation>
    </message>
    <message id="brivapp_label_lastm">
        <source>Last measurement:</source>
        <translation>Última medição:</translation>
    </message>
    <message id="brivapp_btn_start">
        <source>Start</source>
        <translation>Iniciar</translation>
    </message>
    <message id="brivapp_btn_exit">
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message id="brivapp_title_init">
        <source>Initiating...</source>
        <translation>Inicializando...</translation>
    </message>
    <message id="brivapp_title_readdev">
        <source>Reading device...</source>
        <translation>Lendo o dispositivo...</translation>
    </message>
    <message id="brivapp_text_cetest">
        <source>Brivola CE Test</source>
        <translation>Teste CE do Brivola</translation>
    </message>
    <message id="brivapp_text_serial">
        <source>Serial:</source>
        <translation>Nº de série:</translation>
    </message>
    <message id="brivapp_title_conlostre">
        <source>Connection lost! Reconnecting...</source>
        <translation>Conexão perdida! Reconectando...</translation>
    </message>
    <message id="brivapp_btn_stop">
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message id="desktop_ui_remote_skip">
        <source>Skip</source>
        <translation>Pular</translation>
    </message>
    <message id="desktop_ui_remote_continue">
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message id="desktop_ui_remote_zero">
        <source>Zero</source>
        <translation>Zero</translation>
    </message>
    <message id="desktop_ui_remote_test">
        <source>Test</source>
        <translation>Teste</translation>
    </message>
    <message id="desktop_ui_remote_discard">
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message id="desktop_ui_remote_save">
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message id="desktop_ui_remote_return">
        <source>Return</source>
        <translation>Voltar</translation>
    </message>
    <message id="desktop_ui_remote_reuse_last_zero">
        <source>Reuse last Zero?</source>
        <translation>Reutilizar o último zero?</translation>
    </message>
    <message id="desktop_ui_remote_reuse_last_zero_ext">
        <source>Reuse last Zero?</source>
        <translation>Reutilizar o último zero?</translation>
    </message>
    <message id="desktop_ui_remote_error">
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message id="desktop_ui_remote_fatal_unexpected_error">
        <source>An unexpected error occurred. If this error persists, please contact support.</source>
        <translation>Ocorreu um erro inesperado. Se o erro persistir, entre em contato com o suporte.</translation>
    </message>
    <message id="desktop_ui_remote_cancel_measurement_title">
        <source>Cancel Measurement</source>
        <translation>Cancelar medição</translation>
    </message>
    <message id="desktop_ui_remote_are_you_sure">
        <source>Are you sure?</source>
        <translation>Tem certeza?</translation>
    </message>
    <message id="desktop_ui_remote_save_failed_head">
        <source>Failed to Save</source>
        <translation>Falha ao salvar</translation>
    </message>
    <message id="desktop_ui_remote_save_failed_body">
        <source>The result was not saved. If this error persists, please contact support.</source>
        <translation>O resultado não foi salvo. Se o erro persistir, entre em contato com o suporte.</translation>
    </message>
    <message id="desktop_ui_remote_connection_was_lost">
        <source>The Bluetooth connection to the Vexamet was lost.</source>
        <translation>A conexão Bluetooth com o Vexamet foi perdida.</translation>
    </message>
    <message id="desktop_ui_remote_recalibration_required">
        <source>Calibration invalid</source>
        <translation>Calibração inválida</translation>
    </message>
    <message id="desktop_ui_remote_recalibration_required_ext">
        <source>Vexamet needs to be calibrated to continue. Calibrate Vexamet now?</source>
        <translation>O Vexamet precisa ser calibrado para continuar. Calibrar o Vexamet agora?</translation>
    </message>
    <message id="desktop_ui_remote_battery_too_low">
        <source>Battery too low</source>
        <translation>Bateria fraca</translation>
    </message>
    <message id="desktop_ui_remote_battery_too_low_ext">
        <source>The Vexamet&apos;s battery is too low to measure now. Please use fresh batteries or connect the A/C adaptor.</source>
        <translation>A bateria do Vexamet está fraca demais para medir agora. Use baterias novas ou conecte o carregador.</translation>
    </message>
    <message id="desktop_ui_remote_parameter_value">
        <source>Parameter Value:</source>
        <translation>Valor do parâmetro:</translation>
    </message>
    <message id="desktop_ui_remote_underrange">
        <source>too low</source>
        <translation>muito baixo</translation>
    </message>
    <message id="desktop_ui_remote_overrange">
        <source>Too high</source>
        <translation>Muito alto</translation>
    </message>
    <message id="desktop_ui_remote_too_low">
        <source>Too Low</source>
        <translation>Muito baixo</translation>
    </message>
    <message id="desktop_ui_remote_too_high">
        <source>Too High</source>
        <translation>Muito alto</translation>
    </message>
    <message id="desktop_ui_remote_parameter">
        <source>Parameter:</source>
        <translation>Parâmetro:</translation>
    </message>
    <message id="desktop_ui_remote_measure_button_save">
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message id="desktop_ui_remote_result_convert">
        <source>Convert</source>
        <translation>Converter</translation>
    </message>
    <message id="desktop_ui_remote_measure_button_saved">
        <source>Saved</source>
        <translation>Salvo</translation>
    </message>
    <message id="desktop_ui_remote_wait_until_the_chemical_fully_reacted">
        <source>Wait until the reagent has fully reacted</source>
        <translation>Aguarde até que o reagente tenha reagido completamente</translation>
    </message>
    <message id="desktop_ui_remote_time_left">
        <source>Time Left:</source>
        <translation>Tempo restante:</translation>
    </message>
    <message id="desktop_ui_remote_seconds">
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message id="brivapp_btn_ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="brivapp_btn_register">
        <source>Register</source>
        <translation>Cadastrar</translation>
    </message>
    <message id="brivapp_btn_login">
        <source>Login</source>
        <translation>Entrar</translation>
    </message>
    <message id="brivapp_btn_lost_pw">
        <source>Lost Password</source>
        <translation>Esqueci minha senha</translation>
    </message>
    <message id="corbinel_cloud_email_placeholder">
        <source>name@example.com</source>
        <translation>name@example.com</translation>
    </message>
    <message id="corbinel_cloud_sync_up_on_register">
        <source>Upload current database</source>
        <translation>Enviar o banco de dados atual</translation>
    </message>
    <message id="corbinel_cloud_btn_register">
        <source>Register</source>
        <translation>Cadastrar</translation>
    </message>
    <message id="corbinel_cloud_ui_warning_register">
        <source>Warning: All local accounts and measurements will be deleted!</source>
        <translation>Atenção: todos os clientes e medições locais serão excluídos!</translation>
    </message>
    <message id="corbinel_cloud_email_descr">
        <source>Email:</source>
        <translation>E-mail:</translation>
    </message>
    <message id="corbinel_cloud_password_descr">
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message id="corbinel_cloud_password_repeat_descr">
        <source>Repeat:</source>
        <translation>Repetir:</translation>
    </message>
    <message id="corbinel_cloud_login_header">
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message id="corbinel_cloud_ui_warning_login">
        <source>All local accounts and measurements not already synchronized will be deleted!</source>
        <translation>Todos os clientes e medições locais ainda não sincronizados serão excluídos!</translation>
    </message>
    <message id="brivapp_register_email_invalid">
        <source>The email address is invalid. Please enter a valid</source>
        <translation>O endereço de e-mail é inválido. Digite um endereço de e-mail válido.</translation>
    </message>
    <message id="brivapp_register_error_title">
        <source>Registration Error</source>
        <translation>Erro no cadastro</translation>
    </message>
    <message id="brivapp_register_password_too_short">
        <source>Please enter at least 6 characters as your password.</source>
        <translation>Digite uma senha com pelo menos 6 caracteres.</translation>
    </message>
    <message id="brivapp_register_password_mismatch">
        <source>The passwords you entered do not match.</source>
        <translation>As senhas digitadas não coincidem.</translation>
    </message>
    <message id="brivapp_login_error_title">
        <source>Login Error</source>
        <translation>Erro de login</translation>
    </message>
    <message id="brivapp_login_password_empty">
        <source>Please enter your password.</source>
        <translation>Digite sua senha.</translation>
    </message>
    <message id="desktop_ui_cloud_register_ok">
        <source>Registration successful</source>
        <translation>Cadastro concluído</translation>
    </message>
    <message id="desktop_ui_cloud_register_ok_ext">
        <source>Your cloud account was created and your database is now linked to your cloud account.</source>
        <translation>Sua conta na nuvem foi criada e seu banco de dados agora está vinculado a ela.</translation>
    </message>
    <message id="desktop_ui_cloud_login_ok">
        <source>Login successful</source>
        <translation>Login efetuado</translation>
    </message>
    <message id="desktop_ui_cloud_login_ok_ext">
        <source>Your database is now linked to your cloud account.</source>
        <translation>Seu banco de dados agora está vinculado à sua conta na nuvem.</translation>
    </message>
    <message id="software_ui_cloud_network_error">
        <source>Network Error</source>
        <translation>Erro de rede</translation>
    </message>
    <message id="software_ui_cloud_network_error_ext">
        <source>A network error occurred. Please check your internet connection and try again.</source>
        <translation>Ocorreu um erro de rede. Verifique sua conexão com a internet e tente novamente.</translation>
    </message>
    <message id="desktop_ui_cloud_registration_failed">
        <source>Registration failed</source>
        <translation>Falha no cadastro</translation>
    </message>
    <message id="desktop_ui_cloud_registration_failed_ext">
        <source>An account with this email address already exists.</source>
        <translation>Já existe uma conta com este endereço de e-mail.</translation>
    </message>
    <message id="desktop_ui_cloud_login_wrong">
        <source>Login failed</source>
        <translation>Falha no login</translation>
    </message>
    <message id="desktop_ui_cloud_login_wrong_ext">
        <source>The provided email-address and password did not match or there is no user registered with this email.</source>
        <translation>O e-mail e a senha informados não correspondem ou não há nenhum usuário cadastrado com este e-mail.</translation>
    </message>
    <message id="desktop_ui_cloud_email_confirmation">
        <source>Email confirmation</source>
        <translation>Confirmação por e-mail</translation>
    </message>
    <message id="desktop_ui_cloud_email_confirmation_ext">
        <source>The registration requires an email confirmation.</source>
        <translation>O cadastro exige uma confirmação por e-mail.</translation>
    </message>
    <message id="desktop_ui_cloud_registration_failed_disabled">
        <source>Registration failed</source>
        <translation>Falha no cadastro</translation>
    </message>
    <message id="desktop_ui_cloud_registration_failed_disabled_extr">
        <source>Registration is disabled on this cloud server.</source>
        <translation>O cadastro está desativado neste servidor na nuvem.</translation>
    </message>
    <message id="software_ui_cloud_protocol_error">
        <source>Protocol Error</source>
        <translation>Erro de protocolo</translation>
    </message>
    <message id="software_ui_cloud_protocol_error_ext">
        <source>A protocol error occurred. Please check if an update for this application is available and try again.</source>
        <translation>Ocorreu um erro de protocolo. Verifique se há uma atualização disponível para este aplicativo e tente novamente.</translation>
    </message>
    <message id="brivapp_cloud_disable_dlg_title">
        <source>Disable Cloud</source>
        <translation>Desativar a nuvem</translation>
    </message>
    <message id="brivapp_cloud_disable_dlg_body">
        <source>Are you sure you want to disable the cloud?</source>
        <translation>Tem certeza de que deseja desativar a nuvem?</translation>
    </message>
    <message id="desktop_ui_cloud_no_internet">
        <source>No internet</source>
        <translation>Sem internet</translation>
    </message>
    <message id="desktop_ui_cloud_no_internet_ext">
        <source>Could not connect to the cloud server, please check your internet connection.</source>
        <translation>Não foi possível conectar ao servidor na nuvem. Verifique sua conexão com a internet.</translation>
    </message>
    <message id="desktop_sw_fragcloudaccount_fragmenttitle">
        <source>Cloud Account</source>
        <translation>Conta na nuvem</translation>
    </message>
    <message id="desktop_sw_disable_cloud_button">
        <source>Disable Cloud</source>
        <translation>Desativar a nuvem</translation>
    </message>
    <message id="corbinel_cloud_overview_title">
        <source>Overview</source>
        <translation>Visão geral</translation>
    </message>
    <message id="corbinel_cloud_overview_accname">
        <source>Account Name:</source>
        <translation>Nome da conta:</translation>
    </message>
    <message id="corbinel_cloud_overview_last_check">
        <source>Last checked:</source>
        <translation>Última verificação:</translation>
    </message>
    <message id="corbinel_cloud_overview_last_mod">
        <source>Last change:</source>
        <translation>Última alteração:</translation>
    </message>
    <message id="corbinel_cloud_overview_num_accounts">
        <source>Num. Accounts:</source>
        <translation>Nº de clientes:</translation>
    </message>
    <message id="corbinel_cloud_overview_num_measurements">
        <source>Num. Measurements:</source>
        <translation>Nº de medições:</translation>
    </message>
    <message id="desktop_ui_result_lastedited_never">
        <source>never</source>
        <translation>nunca</translation>
    </message>
    <message id="desktop_sw_cloud_v_numaccounts">
        <source>%a Accounts</source>
        <translation>%a clientes</translation>
    </message>
    <message id="desktop_sw_cloud_v_nummeasures">
        <source>%a Measurements</source>
        <translation>%a medições</translation>
    </message>
    <message id="brivapp_cloud_working_title">
        <source>Synchronizing</source>
        <translation>Sincronizando</translation>
    </message>
    <message id="brivapp_cloud_working_text">
        <source>Communicating with the cloud server...</source>
        <translation>Comunicando com o servidor na nuvem...</translation>
    </message>
    <message id="corbinel_cloud_supervisor_removeaccess">
        <source>Remove Access</source>
        <translation>Remover acesso</translation>
    </message>
    <message id="corbinel_cloud_supervisor_readaccess">
        <source>Read Only Access</source>
        <translation>Somente leitura</translation>
    </message>
    <message id="corbinel_cloud_supervisor_readandadd">
        <source>Read and Add Measures</source>
        <translation>Ler e adicionar medições</translation>
    </message>
    <message id="corbinel_cloud_supervisor_fullaccess">
        <source>Full Access</source>
        <translation>Acesso total</translation>
    </message>
    <message id="ui_cloud_no_server_title">
        <source>No cloud server</source>
        <translation>Nenhum servidor de nuvem</translation>
    </message>
    <message id="ui_cloud_no_server_body">
        <source>No cloud server is set up: the setting %1 in %2 names none. Nothing was sent.</source>
        <translation>Nenhum servidor de nuvem está configurado: a configuração %1 em %2 não indica nenhum. Nada foi enviado.</translation>
    </message>
    <message id="desktop_report_file_write_failed">
        <source>The file %1 could not be written: %2</source>
        <translation>Não foi possível gravar o arquivo %1: %2</translation>
    </message>
    <message id="ui_save_replace_question">
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>%1 já existe.
Deseja substituí-lo?</translation>
    </message>
</context>
</TS>
