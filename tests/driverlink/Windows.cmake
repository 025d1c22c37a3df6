# The binding on Windows, against the stand-in and fakes that are all HWLINK.dll, each in a folder of
# its own; and the load-time link of the stand-in's probe (tests/hwlink).
fake_driver(fake_without_wdgpet 3 WDGPet)
fake_driver(fake_decoy 66)

mx_add_test(driverlink_tests
    SOURCES BindingReport.cpp DriverBindingWin32Test.cpp LoadTimeLinkWin32Test.cpp
    LIBS driverlink test_support GTest::gtest_main)
add_dependencies(driverlink_tests binding_probe hwlink hwlink_probe fake_without_wdgpet fake_decoy)
target_compile_definitions(driverlink_tests PRIVATE
    BINDING_PROBE="$<TARGET_FILE:binding_probe>"
    HWLINK_PROBE="$<TARGET_FILE:hwlink_probe>"
    STAND_IN_LIBRARY="$<TARGET_FILE:hwlink>"
    FAKE_WITHOUT_WDGPET_LIBRARY="$<TARGET_FILE:fake_without_wdgpet>"
    FAKE_DECOY_LIBRARY="$<TARGET_FILE:fake_decoy>")
