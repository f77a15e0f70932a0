ondrevo_test(words_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/WordsTextTest.cpp ${CMAKE_CURRENT_LIST_DIR}/WordsReference.cpp
  LIBS ondrevo_amount)
