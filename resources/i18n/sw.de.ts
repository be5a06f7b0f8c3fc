<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name></name>
    <message id="brivapp_OTA_error_file_invalid">
        <source>Update File Type Invalid. Please reinstall the Application and try again.</source>
        <translation>Ungültiger Typ der Aktualisierungsdatei. Bitte installieren Sie die Anwendung neu und versuchen Sie es erneut.</translation>
    </message>
    <message id="brivapp_OTA_error_file_open">
        <source>Update File not found. Please reinstall the Application and try again.</source>
        <translation>Aktualisierungsdatei nicht gefunden. Bitte installieren Sie die Anwendung neu und versuchen Sie es erneut.</translation>
    </message>
    <message id="brivapp_OTA_error_file_read">
        <source>Update File could not be read. Please reinstall the Application and try again.</source>
        <translation>Aktualisierungsdatei konnte nicht gelesen werden. Bitte installieren Sie die Anwendung neu und versuchen Sie es erneut.</translation>
    </message>
</context>
</TS>
