left Mayor = MC
right Gigi = GuestGuide

[GuestGuideIntro]
Gigi: And on your left, a genuine mayor! Please do not feed it. Keep up at the back! | 왼쪽을 보시면 진짜 촌장입니다! 먹이는 주지 마시고요!
Mayor: Did you bring all those visitors? | 저 손님들을 다 데려오신 거예요?
Gigi: Gigi's Tours, five at a time! Keep calling for customers, and now and then I'll hear. | 기린 투어, 한 번에 다섯 분! 호객하시면 가끔 듣고 찾아옵니다.
Gigi: I have never lost a tourist. One sees everything from up here, except one's feet. | 손님을 잃어버린 적은 없답니다. 여기선 발밑 빼고 다 보이거든요.
Gigi: Three, four... five, there you are, sir, so sorry. And we're walking, we're walking! | 셋, 넷... 다섯, 발밑에 계셨네요, 죄송! 자, 출발합니다, 출발!
