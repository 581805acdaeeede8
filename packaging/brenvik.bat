@REM Brenvik  左クリック:点を指示 / 右クリック:文字を選択
@echo off
goto EXE
REM #jww
REM #cd
REM #hf
REM #hm |点を指示|文字を選択|
REM #:1
REM #hf
REM #h0
REM #1 位置を指示してください (L)free (R)Read
REM #e
REM #:2
REM #hf
REM #h3
REM #hc 書き換える文字を範囲選択してください
REM #e
:EXE
if exist temp.txt del temp.txt
if exist temp.txt goto :EOF
start "" /wait "%~dp0brenvik.exe"
if exist temp.txt copy /y temp.txt JWC_TEMP.TXT >nul
