<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name></name>
    <message id="brivapp_OTA_error_file_invalid">
        <source>Update File Type Invalid. Please reinstall the Application and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="brivapp_OTA_error_file_open">
        <source>Update File not found. Please reinstall the Application and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message id="brivapp_OTA_error_file_read">
        <source>Update File could not be read. Please reinstall the Application and try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
