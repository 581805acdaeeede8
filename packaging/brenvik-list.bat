@REM Brenvik スリーブ一覧・間隔チェック
@echo off
goto EXE
REM #jww
REM #cd
REM #hf
REM #hc 一覧にするスリーブの注記を、その円・矩形と通り芯ごと範囲選択してください
REM #e
:EXE
if exist temp.txt del temp.txt
if exist temp.txt goto :EOF
start "" /wait "%~dp0brenvik.exe" /list
if exist temp.txt copy /y temp.txt JWC_TEMP.TXT >nul
