; The Windows installer of the MX-4820 programs, made by makensis from the files that the Windows
; tree stages (packaging/windows/CMakeLists.txt), which defines VERSION, STAGE (the staged files),
; ICON and OUTFILE on the command line.
;
;   Setup.exe            asks, with the stand-in left out
;   Setup.exe /S         installs silently, likewise
;   Setup.exe /S /STANDIN  installs silently with the stand-in HWLINK.dll
;   Uninstall.exe /S     removes what was installed, and nothing else

Unicode true
SetCompressor /SOLID lzma
RequestExecutionLevel admin
ManifestDPIAware true

!include "MUI2.nsh"
!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "Sections.nsh"

!define PRODUCT "MX-4820"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\MX-4820"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES\${PRODUCT}"
InstallDirRegKey HKLM "${UNINSTALL_KEY}" "InstallLocation"
BrandingText "${PRODUCT} ${VERSION}"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_COMPONENTSPAGE_SMALLDESC
!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_COMPONENTS
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

VIProductVersion "${VERSION}.0"
VIAddVersionKey /LANG=${LANG_ENGLISH} "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey /LANG=${LANG_ENGLISH} "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=${LANG_ENGLISH} "LegalCopyright" "Copyright ${COPYRIGHT}"

Section "Programs" SecPrograms
    SectionIn RO
    SetOutPath "$INSTDIR"
    File "${STAGE}\Settings.exe"
    File "${STAGE}\DAC.exe"
    File "${STAGE}\CardCheck.exe"
    File "${STAGE}\README.txt"
    WriteUninstaller "$INSTDIR\Uninstall.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT} ${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\Settings.exe"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\Uninstall.exe"'
    WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\Uninstall.exe" /S'
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Start menu entries" SecShortcuts
    SetShellVarContext all
    CreateDirectory "$SMPROGRAMS\${PRODUCT}"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}\MX-4820 Settings.lnk" "$INSTDIR\Settings.exe"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}\MX-4820 DAC.lnk" "$INSTDIR\DAC.exe"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}\MX-4820 CardCheck.lnk" "$INSTDIR\CardCheck.exe"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}\Uninstall MX-4820.lnk" "$INSTDIR\Uninstall.exe"
SectionEnd

; Off unless chosen: with the card, the maker's HWLINK.dll serves it.
Section /o "Simulated cards (stand-in HWLINK.dll)" SecStandIn
    SetOutPath "$INSTDIR"
    File "${STAGE}\HWLINK.dll"
    WriteRegDWORD HKLM "${UNINSTALL_KEY}" "StandIn" 1
SectionEnd

!insertmacro MUI_FUNCTION_DESCRIPTION_BEGIN
    !insertmacro MUI_DESCRIPTION_TEXT ${SecPrograms} "Settings, DAC and CardCheck."
    !insertmacro MUI_DESCRIPTION_TEXT ${SecShortcuts} "The programs in the Start menu."
    !insertmacro MUI_DESCRIPTION_TEXT ${SecStandIn} "A driver library that simulates MX-4820 cards, for trying the programs without the card. Leave it out where the card maker's HWLINK.dll is installed."
!insertmacro MUI_FUNCTION_DESCRIPTION_END

Function .onInit
    ${GetParameters} $0
    ClearErrors
    ${GetOptions} $0 "/STANDIN" $1
    ${IfNot} ${Errors}
        !insertmacro SelectSection ${SecStandIn}
    ${EndIf}
FunctionEnd

; Only what the installer put there goes: a folder the user filled stays with the user's files.
Section "Uninstall"
    SetShellVarContext all
    Delete "$SMPROGRAMS\${PRODUCT}\MX-4820 Settings.lnk"
    Delete "$SMPROGRAMS\${PRODUCT}\MX-4820 DAC.lnk"
    Delete "$SMPROGRAMS\${PRODUCT}\MX-4820 CardCheck.lnk"
    Delete "$SMPROGRAMS\${PRODUCT}\Uninstall MX-4820.lnk"
    RMDir "$SMPROGRAMS\${PRODUCT}"
    Delete "$INSTDIR\Settings.exe"
    Delete "$INSTDIR\DAC.exe"
    Delete "$INSTDIR\CardCheck.exe"
    Delete "$INSTDIR\README.txt"
    ; A HWLINK.dll that the installer did not bring is the card maker's.
    ReadRegDWORD $0 HKLM "${UNINSTALL_KEY}" "StandIn"
    ${If} $0 == 1
        Delete "$INSTDIR\HWLINK.dll"
    ${EndIf}
    Delete "$INSTDIR\Uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
