# The drawings of the fixtures kept with the tests, seen through drive Z:.
target_compile_definitions(PreviewTest PRIVATE LUMVEX_FIXTURES_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures")
