@REM Brenvik スリーブ集計
@echo off
goto EXE
REM #jww
REM #cd
REM #hf
REM #h3
REM #hc 集計する注記を範囲選択してください
REM #e
:EXE
if exist temp.txt del temp.txt
if exist temp.txt goto :EOF
start "" /wait "%~dp0brenvik.exe" /tally
if exist temp.txt copy /y temp.txt JWC_TEMP.TXT >nul
