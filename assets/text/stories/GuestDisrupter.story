left Mayor = MC
right Whiff = GuestDisrupter

[GuestDisrupterIntro]
Whiff: Ow! Eight pokes! Is that how you treat an artist? | 아야! 여덟 번이나 찌르다니! 예술가한테 이러기야?
Mayor: You were clearing out our stores with that gas! | 그 가스로 가게 손님을 다 쫓아냈잖아요!
Whiff: Gas? That is Midnight Cabbage, by Whiff. I was giving free samples. | 가스라니? 킁킁의 향수 "한밤의 양배추"야. 시향 행사였다고.
Whiff: One puff and they all rush out to tell their friends. With tears in their eyes! | 한 번 뿌리면 다들 소문내러 뛰어나가던걸. 눈물까지 흘리면서!
Mayor: If I see you again, I'll tap you until you go. | 또 보이면 나갈 때까지 콕콕 누를 거예요.
Whiff: Genius is never understood. Wait till you smell Eau de Sock! | 천재는 외로운 법이지. 신작 "새벽의 양말"을 기대하라고!
