ondrevo_test(fitting_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/LineFittingTest.cpp ${CMAKE_CURRENT_LIST_DIR}/FrontFaceFontsTest.cpp
          ${CMAKE_CURRENT_LIST_DIR}/DateFieldsTest.cpp
  LIBS ondrevo_amount)
